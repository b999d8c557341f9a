// The typed state file against the classic settings-file reader and writer: after any mix of
// reads and writes, from a hand-edited file, both hold the same values and the same text.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "TestBoard.h"
#include "state/IniFile.h"
#include "state/StateFile.h"

namespace zelvik {
namespace {

// A file a person has edited: comments, damaged lines, a duplicate key, names in odd case and
// spacing, values that are not written the game's way, and keys and sections of their own.
constexpr const char* kHandEdited =
    "; saved by hand\n"
    "[current player]\n"
    "PLAYER = 2\n"
    "Moves=1 \n"
    "Play Number=007\n"
    "note=keep me\n"
    "[Dice]\n"
    "1=3\n"
    "2=\n"
    "3=x\n"
    "4=-0\n"
    "5=9\n"
    "not a key line\n"
    "[Bar]\n"
    "1=17\n"
    "1=18\n"
    "[ 13 ]\n"
    "1=3\n"
    "2=4\n"
    "02=9\n"
    "31=5\n"
    "[Positions]\n"
    "13=2\n"
    "[Stack Number]\n"
    "3=1\n"
    "4=2\n"
    "[My Section]\n"
    "a=1\n";

std::string RandomSection(std::mt19937& random) {
  static const std::vector<std::string> names = {"Current Player",
                                                 "current player",
                                                 "Dice",
                                                 "DICE",
                                                 "Positions",
                                                 "Stack Number",
                                                 "Bar",
                                                 "bar",
                                                 "1",
                                                 "13",
                                                 " 13",
                                                 "26",
                                                 "0",
                                                 "27",
                                                 "013",
                                                 "My Section",
                                                 "New"};
  return names[random() % names.size()];
}

std::string RandomKey(std::mt19937& random, const std::string& section) {
  if (section == "Current Player" || section == "current player") {
    static const std::vector<std::string> keys = {"Player", "moves", "Play Number", "note",
                                                  "Other"};
    return keys[random() % keys.size()];
  }
  static const std::vector<std::string> keys = {"1",  "2",  "4", "5",  "13", "26",
                                                "30", "31", "0", "02", "a",  "-1"};
  return keys[random() % keys.size()];
}

TEST(StateFileTest, ReadsAndTextMatchTheClassicFileAfterAnyWrites) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("zelvik-statefile-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/Classic.ini";
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    std::filesystem::create_directories(dir);
    std::ofstream(path) << (seed % 2 == 0 ? kHandEdited : "");
    IniFile classic(path);
    StateFile typed;
    typed.Load(IniFile(path));
    // The classic file's own saves then fail at once: only what it holds in memory counts.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(typed.Serialize(), classic.Serialize());
    std::mt19937 random(seed);
    for (int step = 0; step < 300; ++step) {
      const std::string section = RandomSection(random);
      const std::string key = RandomKey(random, section);
      const std::uint64_t changes = typed.changes();
      const std::string before = typed.Serialize();
      switch (random() % 8) {
        case 0:
          classic.WriteEmpty(section, key);
          typed.WriteEmpty(section, key);
          break;
        case 1:
          classic.EmptySection(section);
          typed.EmptySection(section);
          break;
        default: {
          const int value = static_cast<int>(random() % 40) - 5;
          classic.WriteInt(section, key, value);
          typed.WriteInt(section, key, value);
          break;
        }
      }
      ASSERT_EQ(typed.Serialize(), classic.Serialize()) << "seed " << seed << " step " << step;
      // The change count moves exactly when the text does.
      ASSERT_EQ(typed.changes() != changes, typed.Serialize() != before)
          << "seed " << seed << " step " << step;
      for (int probe = 0; probe < 5; ++probe) {
        const std::string s = RandomSection(random);
        const std::string k = RandomKey(random, s);
        ASSERT_EQ(typed.ReadInt(s, k, -77), classic.ReadInt(s, k, -77)) << s << "/" << k;
      }
    }
    // The stone index answers as a scan of the levels and the bar does.
    for (int stone = -1; stone <= 31; ++stone) {
      int section_found = 0;
      for (int section = 26; section >= 1; --section) {
        for (int level = 1; level <= 30; ++level) {
          if (classic.ReadInt(std::to_string(section), std::to_string(level), -1) == stone) {
            section_found = section;
          }
        }
      }
      bool on_bar = false;
      for (int slot = 1; slot <= 30; ++slot) {
        on_bar = on_bar || classic.ReadInt("Bar", std::to_string(slot), -1) == stone;
      }
      EXPECT_EQ(typed.FindStoneSection(stone), section_found) << "stone " << stone;
      EXPECT_EQ(typed.IsOnBar(stone), on_bar) << "stone " << stone;
    }
  }
}

// The second half of a computer's pair is in the file only while it is pending: the next write
// of "Moves" takes both keys out, and the text is then what it would be had they never been
// written, wherever a hand-edited file had put them.
TEST(StateFileTest, SecondHalfLeavesNoTraceOnceMovesIsWritten) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("zelvik-secondhalf-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/Zelvik.ini";
  auto load = [&path](const std::string& text) {
    std::ofstream(path) << text;
    StateFile file;
    file.Load(IniFile(path));
    return file;
  };
  const std::string turn = "[Current Player]\nPlayer=1\nMoves=1\nPlay Number=3\n[Dice]\n1=0\n";
  StateFile file = load(turn);
  file.Set(StateFile::kSecondStoneSlot, 3);
  file.Set(StateFile::kSecondDieSlot, 1);
  EXPECT_EQ(file.Serialize(),
            "[Current Player]\nPlayer=1\nMoves=1\nPlay Number=3\nSecond Stone=3\nSecond Die=1\n"
            "[Dice]\n1=0\n");
  const std::uint64_t changes = file.changes();
  file.Set(StateFile::kMovesSlot, 1);  // the same count written again still takes them out
  EXPECT_EQ(file.Serialize(), turn);
  EXPECT_NE(file.changes(), changes);

  // Keys of the section's own, before and between the game's, keep their lines; the game's
  // keys after the removed ones are still written in their own lines.
  StateFile edited = load(
      "[Current Player]\nsecond die = 1\n; note\nPlayer=1\nSECOND STONE=7\nMoves=1\n"
      "Play Number=3\n");
  EXPECT_EQ(edited.Get(StateFile::kSecondStoneSlot, 0), 7);
  edited.Set(StateFile::kMovesSlot, 2);
  EXPECT_EQ(edited.Serialize(), "[Current Player]\n; note\nPlayer=1\nMoves=2\nPlay Number=3\n");
  edited.Set(StateFile::kPlayerSlot, 2);
  edited.Set(StateFile::kPlayNumberSlot, 4);
  EXPECT_EQ(edited.Serialize(), "[Current Player]\n; note\nPlayer=2\nMoves=2\nPlay Number=4\n");
  EXPECT_FALSE(edited.HasText(StateFile::kSecondStoneSlot));
  EXPECT_FALSE(edited.HasText(StateFile::kSecondDieSlot));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelvik
