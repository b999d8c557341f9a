// Sounds and self-closing messages: the two ways the game speaks to the player.
#pragma once

#include <string>

#include "platform/SoundIds.h"
#include "view/GameContext.h"

namespace zelvik {

// The seven texts the game ever shows.
inline constexpr const char* kLightsMove = "Light's Move";
inline constexpr const char* kDarksMove = "Dark's Move";
inline constexpr const char* kTieRollAgain = "Tie Roll Again.";
inline constexpr const char* kLightHasNoMoves = "Light Has No Moves.";
inline constexpr const char* kDarkHasNoMoves = "Dark Has No Moves.";
inline constexpr const char* kLightWins = "Light Wins.";
inline constexpr const char* kDarkWins = "Dark Wins.";

// Told when the saved game cannot be used where it is, and why; the program then plays in the
// per-user data directory and leaves the saved game as it was.
inline constexpr const char* kSavedGameUnreadable =
    "The saved game cannot be opened (no permission or a disk error), so it is left as it is "
    "and play goes on in your own data folder.";
inline constexpr const char* kSavedGameNotAFile =
    "The saved game is not a plain file, so it is left as it is and play goes on in your own "
    "data folder.";
inline constexpr const char* kSavedGameTooLarge =
    "The saved game is far too large to be a game, so it is left as it is and play goes on in "
    "your own data folder.";
// Said by a program that finds its game already played by another copy, or nowhere to keep
// one, before it ends.
inline constexpr const char* kGameAlreadyOpen =
    "The game is already open in another copy of Zelvik.";
inline constexpr const char* kNoPlaceForGame =
    "Zelvik cannot start, because no folder it may write in can keep the game.";

inline constexpr const char* kApplicationTitle = "ZELVIK";

// Told once when the game's changes cannot reach the disk; the game goes on from memory.
inline constexpr const char* kCannotSave =
    "The game cannot be saved now; it goes on and will be saved when the disk has room.";

class Feedback {
 public:
  explicit Feedback(GameContext& ctx) : ctx_(ctx) {}

  void PlaySound(int Index);

  // Enables the Message timer, then shows the text in a modal box; returns once the box has
  // closed, by the player or by the timer three seconds later.
  void ShowTimedMessage(const std::string& text);
  void ShowMessage(const std::string& prompt, const std::string& title = kApplicationTitle);

  // The Message timer: closes the open box and resets the pointer.
  void OnMessageTimer();

  // Commits the state file. When the commit fails the player is told, once until a commit
  // succeeds again, and the game goes on from memory.
  void CommitChanges();
  // Lets pending events run in the middle of an operation, the state committed first.
  void LetEventsRun();

 private:
  void ShowBox(const std::string& text, const std::string& title);

  GameContext& ctx_;
  bool save_failure_told_ = false;
};

}  // namespace zelvik
