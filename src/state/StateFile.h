// The content of the state file, held in memory as typed values.
//
// Every key of the game's own sections (the turn, the dice, the stack heights, the stack levels
// of the stones, the bar and the levels of the 26 sections) is a slot of a fixed array, so that
// a question about the board is an array read and never a string lookup. An index of which
// sections hold each stone answers "where is this stone?" without a scan.
//
// The file's text is built only when it is asked for (to be written). It comes out exactly as
// the classic settings-file writer would have left it after the same reads and writes: sections
// and keys in the order they were first written or read from the file, emptied keys kept as
// "key=", and every line the game does not own (comments, damaged lines, keys and sections of
// its own that a person added by hand) kept as it was. A key whose text was read from the file
// and never written since is written back with that same text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/IniFile.h"

namespace zelvik {

class StateFile {
 public:
  // The slots of the game's own keys.
  static constexpr int kPlayerSlot = 0;
  static constexpr int kMovesSlot = 1;
  static constexpr int kPlayNumberSlot = 2;
  // "Second Stone" and "Second Die": the second half of a pair the computer has chosen, kept
  // from the arrival of its first half until the next write of "Moves", which removes both.
  static constexpr int kSecondStoneSlot = 3;
  static constexpr int kSecondDieSlot = 4;
  static constexpr int kTurnSlotCount = 5;
  static constexpr int kDiceCount = 4;
  static constexpr int kPositionCount = 26;  // "Positions": the height of sections 1..26
  static constexpr int kStoneCount = 30;     // "Stack Number": the level of stones 1..30
  static constexpr int kBarCount = 30;       // "Bar": slots 1..30
  static constexpr int kSectionCount = 26;   // "1".."26": levels 1..30 of each section
  static constexpr int kLevelCount = 30;
  static constexpr int kFirstPositionSlot = kTurnSlotCount + kDiceCount;
  static constexpr int kFirstStackNumberSlot = kFirstPositionSlot + kPositionCount;
  static constexpr int kFirstBarSlot = kFirstStackNumberSlot + kStoneCount;
  static constexpr int kFirstLevelSlot = kFirstBarSlot + kBarCount;
  static constexpr int DieSlot(int die) { return kTurnSlotCount + die - 1; }
  static constexpr int PositionSlot(int section) { return kFirstPositionSlot + section - 1; }
  static constexpr int StackNumberSlot(int stone) { return kFirstStackNumberSlot + stone - 1; }
  static constexpr int BarSlot(int slot) { return kFirstBarSlot + slot - 1; }
  static constexpr int LevelSlot(int section, int level) {
    return kFirstLevelSlot + (section - 1) * kLevelCount + level - 1;
  }
  static constexpr int kSlotCount = kFirstLevelSlot + kSectionCount * kLevelCount;

  StateFile();

  // Replaces the content with what a parsed file holds.
  void Load(const IniFile& parsed);

  // A typed read: the slot's number, or `default_value` when the key is missing, empty or not a
  // number.
  int Get(int slot, int default_value) const {
    const Slot& s = slots_[slot];
    return s.number ? s.value : default_value;
  }
  // The key is in the file with a text that is not empty (a number or not).
  bool HasText(int slot) const { return slots_[slot].text; }
  void Set(int slot, int value) { SetNamed(slot, value, {}, {}); }
  void SetEmpty(int slot) { SetEmptyNamed(slot, {}, {}); }
  // Takes the key's line out of the file (nothing when it has none).
  void Remove(int slot);
  // Removes "Second Stone" and "Second Die".
  void DropSecondHalf();

  // Reads and writes by section and key name, for any key; names match without regard to case
  // and surrounding blanks. A game key is answered from its slot.
  int ReadInt(std::string_view section, std::string_view key, int default_value) const;
  void WriteInt(std::string_view section, std::string_view key, int value);
  void WriteEmpty(std::string_view section, std::string_view key);
  // Removes every key and line of the section (the section itself stays, or is added).
  void EmptySection(std::string_view section);

  // The first of sections 1..26 (in number order) whose levels 1..30 hold `stone`, else 0.
  int FindStoneSection(int stone) const;
  bool IsOnBar(int stone) const;

  // Some key line is not one of the game's slots: a key a person added, a second line of a key,
  // a key outside the game's ranges. While there is none, every other key reads as missing.
  bool HasOtherKeys() const { return other_keys_ != 0; }

  // Counts every change of the file's text; equal counts mean the same text.
  std::uint64_t changes() const { return changes_; }

  // The file's text, rebuilt only where it changed since the last call.
  const std::string& Serialize() const;

 private:
  struct Slot {
    int value = 0;
    bool present = false;   // the key has a line in the file
    bool number = false;    // its text reads as a number, `value`
    bool text = false;      // its text is not empty
    bool verbatim = false;  // its text is the one read from the file, not `value` written out
    int line = -1;          // its line in its section
  };
  struct Line {
    int slot = -1;  // a game key's line: its text comes from the slot
    bool is_key = false;
    std::string key;
    std::string value;  // other keys' text, and a game key's text as read
    std::string raw;    // lines that are not keys
    // Where the value stands in the section's text as last built, and whether it has changed.
    mutable size_t at = 0;
    mutable size_t size = 0;
    mutable bool dirty = false;
  };
  struct Section {
    std::string name;
    int game_section = -1;
    std::vector<Line> lines;
    // Where the section's text stands in the whole text as last built, and whether nothing in
    // the section has changed since.
    mutable size_t offset = 0;
    mutable size_t length = 0;
    mutable bool text_valid = false;   // no line was added or removed
    mutable bool dirty_lines = false;  // some line's value changed
  };

  // The game's own sections: 0 "Current Player", 1 "Dice", 2 "Positions", 3 "Stack Number",
  // 4 "Bar", 5..30 the board sections 1..26.
  static constexpr int kGameSections = 5 + kSectionCount;
  static int GameSectionOf(std::string_view name);
  static int SlotOf(int game_section, std::string_view key);
  static int GameSectionOfSlot(int slot);
  static std::string GameSectionName(int game_section);
  static std::string SlotKey(int slot);

  Section* FindSection(std::string_view name, int game_section);
  const Section* FindSection(std::string_view name, int game_section) const;
  Section& GetOrAddSection(std::string_view name, int game_section);
  // Adds the slot's line when the file has none yet, under the names given (the game's own
  // when empty).
  void Place(int slot, std::string_view section_name, std::string_view key_name);
  void SetNamed(int slot, int value, std::string_view section_name, std::string_view key_name);
  void SetEmptyNamed(int slot, std::string_view section_name, std::string_view key_name);
  // Keeps the stone index right around a change of a level or bar slot.
  void Unindex(int slot);
  void Index(int slot);
  void WriteText(std::string_view section, std::string_view key, const std::string& value);
  // The value of a slot's line has changed: it is written again at the next Serialize.
  void Touch(int slot) {
    Section& section = sections_[game_section_index_[GameSectionOfSlot(slot)]];
    section.lines[slots_[slot].line].dirty = true;
    section.dirty_lines = true;
  }
  // Appends the section's text; `base` is where the section starts in `text`.
  void AppendSection(const Section& section, std::string* text, size_t base) const;
  std::string_view ValueText(const Line& line, char (&digits)[16]) const;

  std::vector<std::string> preamble_;
  std::vector<Section> sections_;
  std::array<int, kGameSections> game_section_index_{};
  std::array<Slot, kSlotCount> slots_{};
  // How many levels of each board section hold each stone, and how many bar slots.
  std::array<std::array<std::uint8_t, kSectionCount + 1>, kStoneCount + 1> places_{};
  std::array<std::uint8_t, kStoneCount + 1> bar_places_{};
  std::uint64_t changes_ = 0;
  int other_keys_ = 0;
  // The whole text as last built; built afresh when the sections themselves change.
  mutable std::string text_;
  mutable std::string section_text_;
  mutable bool layout_valid_ = false;
};

}  // namespace zelvik
