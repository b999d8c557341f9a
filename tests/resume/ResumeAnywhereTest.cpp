// Resume anywhere: a game quit at any event boundary and started again from its state file
// goes on exactly as the game played straight through: the same final file, the same messages.
//
// Games are seeded, with scripted dice. A person's move is chosen by the board alone (the first
// accepted drag in an order drawn from the seed, the play number and the move count), so that a
// game started again chooses as the straight one did. Each boundary k gets its own game: played
// to k, quit, started again (PLAYERS switched on again where it was on; options are not
// saved), and played to the end.
//
// One moment of the opening is started again with one throw more, by the rules of PLAYERS and
// not by anything lost: the computer has thrown Light's opening die ("Dice" "2" holds it) and
// Dark's is still to come. Switching PLAYERS on in the opening arms the computer's roll, and
// its roll in the opening throws Light's die, thrown or not (as a person may click it again
// until Dark throws). The game started there is given that same throw again, and must then go
// on exactly as the straight game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"
#include "state/BoardInvariants.h"
#include "state/FileAccess.h"
#include "state/IniFile.h"
#include "state/StateFile.h"

namespace zelvik {
namespace {

constexpr int kMaxEvents = 20000;
#ifdef ZELVIK_RESUME_STRIDE
constexpr int kBoundaryStride = ZELVIK_RESUME_STRIDE;
#else
constexpr int kBoundaryStride = 1;
#endif

enum class Mode { kTwoPersons, kComputerLight };

struct GameSpec {
  std::uint32_t seed;
  Mode mode;
};

std::string ScratchRoot() {
  // tmpfs where there is one: every commit is flushed to the disk.
  const std::filesystem::path shm = "/dev/shm";
  std::error_code error;
  return std::filesystem::is_directory(shm, error)
             ? shm.string()
             : std::filesystem::temp_directory_path().string();
}

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = ScratchRoot() + "/zelvik-resume-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::pair<int, int>> Rolls(std::uint32_t seed) {
  std::mt19937 random(seed * 7919u);
  std::vector<std::pair<int, int>> rolls;
  for (int i = 0; i < 2000; ++i) {
    rolls.emplace_back(static_cast<int>(random() % 6) + 1, static_cast<int>(random() % 6) + 1);
  }
  return rolls;
}

// What a game showed: its messages, and which of the moments worth covering it went through.
struct Record {
  std::vector<std::string> messages;
  bool doubles_fourth_move = false, hit = false, entered = false, bore_off = false, won = false;
};

// One run of the program: created on the directory, then one event at a time.
class Program {
 public:
  Program(const GameSpec& spec, const std::string& dir,
          const std::vector<std::pair<int, int>>& rolls, size_t first_roll, Record* record)
      : spec_(spec), record_(record), rolls_(rolls.size() - first_roll) {
    platform_ = std::make_unique<HeadlessPlatform>(dir, ScreenSize{1024, 768}, spec.seed);
    for (size_t i = first_roll; i < rolls.size(); ++i) {
      platform_->seeded_dice().QueueRoll(rolls[i].first, rolls[i].second);
    }
    platform_->on_message = [this](const std::string& text) { record_->messages.push_back(text); };
    board_ = std::make_unique<BoardWindow>(*platform_);
    board_->Create();
    if (spec_.mode == Mode::kComputerLight) board_->Click("Players");
    Observe();
  }

  size_t rolls_used() const { return rolls_ - platform_->seeded_dice().QueuedRolls(); }
  GameContext& ctx() { return board_->ctx(); }

  // Runs the next event; false when the game has ended (or is stuck: `stuck` says so).
  bool Step(std::string* stuck) {
    const int bar_before = BarCount();
    bool ran = platform_->RunNextTimer();
    if (!ran) ran = PersonActs(stuck);
    if (ran) Observe(bar_before);
    return ran;
  }

  // The computer's opening throw for Light waits for Dark's: switching PLAYERS on throws it
  // again.
  bool ComputerThrowWaits() {
    const StateStore& store = ctx().store;
    return spec_.mode == Mode::kComputerLight && ctx().Side() == 0 && store.GetDie(2) > 0 &&
           store.GetDie(4) == 0;
  }

 private:
  int BarCount() const {
    int count = 0;
    for (int slot = 1; slot <= kBarSlots; ++slot) count += board_->ctx().store.GetBarSlot(slot) > 0;
    return count;
  }

  void Observe(int bar_before = 0) {
    const StateStore& store = ctx().store;
    const std::string error = CheckBoardInvariants(store);
    EXPECT_EQ(error, "");
    const int bar = BarCount();
    if (bar > bar_before) record_->hit = true;
    if (bar < bar_before) record_->entered = true;
    if (store.GetStackHeight(kLightTray) > 0 || store.GetStackHeight(kDarkTray) > 0) {
      record_->bore_off = true;
    }
    if (store.GetMoveCount() == 3) record_->doubles_fourth_move = true;
    if (ctx().flags.GameOver) record_->won = true;
  }

  bool PersonActs(std::string* stuck) {
    GameContext& c = ctx();
    if (c.flags.GameOver) return false;
    const StateStore& store = c.store;
    const int side = c.Side();
    const bool computer = spec_.mode == Mode::kComputerLight;
    if (side == 0) {
      if (!computer && store.GetDie(2) <= 0) {
        board_->Click("LightDie", 2);
      } else if (store.GetDie(2) > 0 || !computer) {
        board_->Click("DarkDie", 2);
      } else {
        *stuck = "the opening waits for the computer, and nothing is armed";
        return false;
      }
      return true;
    }
    if (computer && side == kLight) {
      *stuck = "Light's turn, the computer's, and nothing is armed";
      return false;
    }
    if (!c.turns->DiceRemain()) {
      board_->Click(side == kLight ? "LightDie" : "DarkDie", 2);
      return true;
    }
    // The first drag the game accepts, in an order drawn from the board's moment.
    std::vector<std::pair<int, int>> drags;
    for (int stone = side == kLight ? 1 : 16; stone <= (side == kLight ? 15 : 30); ++stone) {
      for (int section = 1; section <= kSections; ++section) drags.emplace_back(stone, section);
    }
    std::mt19937 order(spec_.seed * 1000003u +
                       static_cast<std::uint32_t>(store.GetPlayNumber()) * 31u +
                       static_cast<std::uint32_t>(store.GetMoveCount()));
    std::shuffle(drags.begin(), drags.end(), order);
    for (const auto& [stone, section] : drags) {
      const std::uint64_t before = store.changes();
      Drag(stone, section);
      if (store.changes() != before) return true;
    }
    *stuck = "no drag is accepted, and the game waits for one";
    return false;
  }

  void Drag(int stone, int section) {
    const double W = ctx().controls.window_width;
    const double H = ctx().controls.window_height;
    const double w = W / 15;
    double left = 0.895 * W;
    double top = section == kLightTray ? (0.04 + 0.413) / 2 * H : (0.413 + 0.83) / 2 * H;
    if (section <= 24) {
      const int k = section > 12 ? section - 12 : section;
      left = (k - 1) * w + (k >= 7 ? 0.45 * w : 0) + 0.525 * w;
      top = section > 12 ? (0.43 + 0.81) / 2 * H : (0.028 + 0.4) / 2 * H;
    }
    constexpr double kGrabX = 300;
    constexpr double kGrabY = 270;
    const Control& picture = ctx().controls.Stone[stone];
    board_->StoneMouseDown(stone, kLeftButton, kGrabX, kGrabY);
    board_->StoneMouseMove(stone, kLeftButton, kGrabX + left - picture.left,
                           kGrabY + top - picture.top);
    board_->StoneMouseUp(stone, kLeftButton, kGrabX, kGrabY);
  }

  GameSpec spec_;
  Record* record_;
  size_t rolls_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<BoardWindow> board_;
};

struct Outcome {
  std::string file;
  Record record;
  int events = 0;
  std::string stuck;
  bool thrown_again = false;  // started again where the computer's opening throw waits
};

// Plays the game, quitting after event `quit_after` (none when negative) and starting again.
Outcome Play(const GameSpec& spec, int quit_after) {
  ScratchDir dir;
  const auto rolls = Rolls(spec.seed);
  Outcome outcome;
  size_t first_roll = 0;
  auto program = std::make_unique<Program>(spec, dir.path(), rolls, first_roll, &outcome.record);
  while (outcome.events < kMaxEvents) {
    if (outcome.events == quit_after + 1 && quit_after >= 0) {
      first_roll += program->rolls_used();
      if (program->ComputerThrowWaits()) {
        outcome.thrown_again = true;
        --first_roll;  // the throw is the last roll used
      }
      program.reset();
      program = std::make_unique<Program>(spec, dir.path(), rolls, first_roll, &outcome.record);
    }
    if (!program->Step(&outcome.stuck)) break;
    ++outcome.events;
  }
  program.reset();
  outcome.file = ReadGameFile(dir.path() + "/Zelvik.ini").text;
  return outcome;
}

// The game a state file holds, key by key: a restart writes the keys in a new order, and keys
// that a straight game never wrote, with the values they read as.
std::string GameOf(const std::string& text) {
  ScratchDir dir;
  ReplaceGameFile(dir.path() + "/Zelvik.ini", text, false);
  StateFile file;
  file.Load(IniFile(dir.path() + "/Zelvik.ini"));
  std::string values;
  for (int slot = 0; slot < StateFile::kSlotCount; ++slot) {
    // A height or a level never written reads as none, as one written 0 or emptied does.
    int value = file.Get(slot, 0);
    if (slot >= StateFile::LevelSlot(1, 1) && value == 0) value = -1;
    values += std::to_string(value) + (slot % 30 == 29 ? "\n" : " ");
  }
  return values;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ResumeAnywhereTest : public ::testing::TestWithParam<GameSpec> {};

TEST_P(ResumeAnywhereTest, QuitAtEveryEventBoundaryAndStartAgainChangesNothing) {
  const GameSpec spec = GetParam();
  const Outcome straight = Play(spec, -1);
  ASSERT_EQ(straight.stuck, "");
  ASSERT_TRUE(straight.record.won) << "the straight game must reach a winner";
  int boundaries = 0;
  int thrown_again = 0;
  // Every boundary; every few under the sanitizers, which are much slower.
  for (int k = 0; k < straight.events; k += kBoundaryStride) {
    const Outcome resumed = Play(spec, k);
    ASSERT_EQ(resumed.stuck, "") << "quit after event " << k;
    ASSERT_EQ(Joined(resumed.record.messages), Joined(straight.record.messages))
        << "quit after event " << k;
    ASSERT_EQ(GameOf(resumed.file), GameOf(straight.file)) << "quit after event " << k;
    ++boundaries;
    thrown_again += resumed.thrown_again;
  }
  RecordProperty("exact", boundaries);
  std::cout << "events " << straight.events << ", exact at all " << boundaries
            << " boundaries tried (the computer's opening throw thrown again at " << thrown_again
            << ")\n";
}

INSTANTIATE_TEST_SUITE_P(
    Games, ResumeAnywhereTest,
    ::testing::Values(GameSpec{1, Mode::kTwoPersons}, GameSpec{2, Mode::kTwoPersons},
                      GameSpec{3, Mode::kComputerLight}, GameSpec{4, Mode::kComputerLight}),
    [](const ::testing::TestParamInfo<GameSpec>& game) {
      return std::string(game.param.mode == Mode::kTwoPersons ? "TwoPersons" : "ComputerLight") +
             std::to_string(game.param.seed);
    });

// The games above go through every moment a resume must handle.
TEST(ResumeAnywhereCoverageTest, TheGamesCoverTheMomentsThatMatter) {
  Record all;
  for (const GameSpec& spec :
       {GameSpec{1, Mode::kTwoPersons}, GameSpec{2, Mode::kTwoPersons},
        GameSpec{3, Mode::kComputerLight}, GameSpec{4, Mode::kComputerLight}}) {
    const Outcome straight = Play(spec, -1);
    all.doubles_fourth_move |= straight.record.doubles_fourth_move;
    all.hit |= straight.record.hit;
    all.entered |= straight.record.entered;
    all.bore_off |= straight.record.bore_off;
    all.won |= straight.record.won;
  }
  EXPECT_TRUE(all.doubles_fourth_move);
  EXPECT_TRUE(all.hit);
  EXPECT_TRUE(all.entered);
  EXPECT_TRUE(all.bore_off);
  EXPECT_TRUE(all.won);
}

}  // namespace
}  // namespace zelvik
