// Window creation, a new game, and the rebuilding of the board from the state file.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "view/GameContext.h"

namespace zelvik {

class GameSetup {
 public:
  explicit GameSetup(GameContext& ctx) : ctx_(ctx) {}

  // The board window is created: draw the board, resume the game in the state file or start a
  // new one, then play the tune. A notice the platform holds for the player (why the saved game
  // was left where it was) is shown once the window is up, from the event loop.
  void CreateWindow();
  void NewGame();
  void RestoreGame();

 private:
  // Removes the regular files directly inside a real Moves directory; a Moves that is a link
  // or not a directory is left alone, and so is whatever it points at.
  void DeleteSnapshots();
  void ShowStartNotice();
  void SanitizeTurn();
  // The flags the turn goes on by, as the file says: a double under way, a game already won.
  void ResumeTurnFlags();
  // A side has all 15 of its stones in its tray.
  bool GameWon() const;
  void SanitizeBar(std::set<int>& placed);

  GameContext& ctx_;
  std::string start_notice_;
  std::unique_ptr<Timer> notice_timer_;
};

}  // namespace zelvik
