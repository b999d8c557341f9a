/*
 * Builds a headless game for tests in a fresh temporary directory, with every message and sound
 * appended to a transcript. Start writes a position as state-file text, reloads the store and
 * creates the board window, while StartNew creates the board without writing a file first. Drag
 * turns a target section into a drop point from fractions of the board's size and sends the press,
 * carry and release a person would.
 */
#include "TestBoard.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zelvik::testing {

// Bar slots and each section's levels are numbered from 1 in vector order, and sections are
// written in the order given.
std::string Position::ToIni() const {
  std::string text = "[Current Player]\nPlayer=" + std::to_string(player) +
                     "\nMoves=" + std::to_string(moves) + "\nPlay Number=" + std::to_string(play) +
                     "\n[Dice]\n";
  for (int i = 0; i < 4; ++i) text += std::to_string(i + 1) + "=" + std::to_string(dice[i]) + "\n";
  text += "[Bar]\n";
  for (size_t i = 0; i < bar.size(); ++i) {
    text += std::to_string(i + 1) + "=" + std::to_string(bar[i]) + "\n";
  }
  for (const auto& [section, stones] : sections) {
    text += "[" + std::to_string(section) + "]\n";
    for (size_t i = 0; i < stones.size(); ++i) {
      text += std::to_string(i + 1) + "=" + std::to_string(stones[i]) + "\n";
    }
  }
  return text;
}

// mkdtemp replaces the trailing XXXXXX in place, so the pattern string must be writable and must
// end that way.
TestBoard::TestBoard(std::uint64_t seed) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvik-test-XXXXXX").string();
  dir_ = mkdtemp(pattern.data());
  platform_ = std::make_unique<HeadlessPlatform>(dir_, ScreenSize{1024, 768}, seed);
  platform_->on_message = [this](const std::string& text) {
    transcript.push_back("message " + text);
  };
  platform_->on_sound = [this](int id) { transcript.push_back("sound " + std::to_string(id)); };
  board_ = std::make_unique<BoardWindow>(*platform_);
}

// The board was built on the platform, so it is released first; the error code keeps remove_all
// from throwing when a test has already deleted the directory.
TestBoard::~TestBoard() {
  board_.reset();
  platform_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

// Reload must run before Create so that the board starts from the text just written rather than
// from what the store held.
void TestBoard::StartWithText(const std::string& ini_text) {
  std::ofstream(dir_ + "/Zelvik.ini") << ini_text;
  board_->ctx().store.Reload();
  board_->Create();
}

void TestBoard::Start(const Position& position) { StartWithText(position.ToIni()); }

void TestBoard::StartNew() { board_->Create(); }

}  // namespace zelvik::testing

namespace zelvik::testing {

// Drop point's x for a section; sections 13 and above share the column of section minus 12.
// Example with width 15360: w = 1024, and section 7 gives 6·1024 + 0.45·1024 + 0.525·1024 =
// 7142.4.
double TestBoard::DropLeft(int section) const {
  const double W = board_->ctx().controls.board_width;
  const double w = W / 15;
  if (section == 0) return 0.42 * W;
  if (section == kLightTray || section == kDarkTray) return 0.895 * W;
  const int k = section > 12 ? section - 12 : section;
  return (k - 1) * w + (k >= 7 ? 0.45 * w : 0) + 0.525 * w;
}

// Sections above 12 drop at the middle of the 0.43–0.81 band (0.62·H), the rest at the middle of
// the 0.028–0.4 band (0.214·H).
double TestBoard::DropTop(int section) const {
  const double H = board_->ctx().controls.board_height;
  if (section == 0) return 0.2 * H;
  if (section == kLightTray) return (0.04 + 0.413) / 2 * H;
  if (section == kDarkTray) return (0.413 + 0.83) / 2 * H;
  return section > 12 ? (0.43 + 0.81) / 2 * H : (0.028 + 0.4) / 2 * H;
}

// The move offset is the drop point minus the picture's corner, as read after the press, so the
// corner lands on the drop point.
void TestBoard::Drag(int stone, int section, int buttons) {
  constexpr double kGrabX = 300;
  constexpr double kGrabY = 270;
  const Control& picture = board_->controls().Stone[stone];
  board_->StoneMouseDown(stone, buttons, kGrabX, kGrabY);
  board_->StoneMouseMove(stone, buttons, kGrabX + DropLeft(section) - picture.left,
                         kGrabY + DropTop(section) - picture.top);
  board_->StoneMouseUp(stone, buttons, kGrabX, kGrabY);
}

}  // namespace zelvik::testing
