// The game's state file, Zelvik.ini, and the accessors every other part reads and writes it by.
//
// The file is the game: there is no other copy of the board, the dice or the turn. Every read
// answers what the game has written, at once; the changes are kept in memory and reach the disk
// together when the store is committed, which the game does whenever control goes back to an
// event loop (the end of each handled event, and before every nested wait). A commit replaces
// the whole file through a temporary file, flushed to the disk and renamed over the old one,
// so that the file always holds the game as it stood at one of those moments.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "state/StateFile.h"

namespace zelvik {

// Section names of the state file (and of the snapshots).
inline constexpr std::string_view kCurrentPlayerSection = "Current Player";
inline constexpr std::string_view kDiceSection = "Dice";
inline constexpr std::string_view kPositionsSection = "Positions";
inline constexpr std::string_view kStackNumberSection = "Stack Number";
inline constexpr std::string_view kBarSection = "Bar";
inline constexpr std::string_view kPlayerKey = "Player";
inline constexpr std::string_view kMovesKey = "Moves";
inline constexpr std::string_view kPlayNumberKey = "Play Number";

// The classic bar has 15 slots shared by both sides. Slots 16..30 are taken only when those 15
// are full, so that a 16th stone sent to the bar is still kept and seen; every bar scan reads
// them all, which changes nothing while at most 15 slots are used.
inline constexpr int kBarSlots = 30;
inline constexpr int kMaxLevel = 15;
inline constexpr int kSections = 26;
inline constexpr int kStones = 30;

class StateStore {
 public:
  // Where a commit writes the file's text; returns whether the text was kept. An empty sink
  // writes nothing at all (a store for measurements).
  using CommitSink = std::function<bool(const std::string& text)>;

  explicit StateStore(std::string program_dir);

  const std::string& program_dir() const { return program_dir_; }

  // The program's directory followed by the file name, with exactly one separator between.
  std::string StateFilePath() const;
  static std::string JoinPath(const std::string& dir, std::string_view name);
  static bool FileExists(const std::string& path);

  // Re-reads the file from disk (the file may have been replaced behind the game's back). What
  // was not committed yet is dropped.
  void Reload();

  int GetCurrentPlayer() const { return file_.Get(StateFile::kPlayerSlot, -1); }
  void SetCurrentPlayer(int side);
  int GetMoveCount() const { return file_.Get(StateFile::kMovesSlot, -1); }
  int GetPlayNumber() const { return file_.Get(StateFile::kPlayNumberSlot, -1); }
  void AdvancePlayNumber();
  int GetDie(int n) const {
    return IsIn(n, StateFile::kDiceCount) ? file_.Get(StateFile::DieSlot(n), -1)
                                          : Other(kDiceSection, n, -1);
  }
  void SetDie(int n, int value) {
    if (IsIn(n, StateFile::kDiceCount)) {
      file_.Set(StateFile::DieSlot(n), value);
    } else {
      Write(kDiceSection, Key(n), value);
    }
  }
  void SetMoveCount(int moves) { file_.Set(StateFile::kMovesSlot, moves); }

  // The second half of a pair the computer has chosen ("Second Stone", "Second Die" in
  // "Current Player"), recorded when its first half arrives so that a game started again
  // between the two plays it as planned. Any write of "Moves" removes it: the next move, the
  // hand-over of the turn, a new game or a step back. 0 when not recorded.
  void SetSecondHalf(int stone, int die) {
    file_.Set(StateFile::kSecondStoneSlot, stone);
    file_.Set(StateFile::kSecondDieSlot, die);
  }
  bool HasSecondHalf() const {
    return file_.HasText(StateFile::kSecondStoneSlot) || file_.HasText(StateFile::kSecondDieSlot);
  }
  int GetSecondStone() const { return file_.Get(StateFile::kSecondStoneSlot, 0); }
  int GetSecondDie() const { return file_.Get(StateFile::kSecondDieSlot, 0); }
  void DropSecondHalf() { file_.DropSecondHalf(); }

  int GetStackHeight(int section) const { return GetStackHeightOr(section, 0); }
  int GetStackHeightOrNone(int section) const { return GetStackHeightOr(section, -1); }
  void SetStackHeight(int section, int height) {
    if (IsIn(section, StateFile::kPositionCount)) {
      file_.Set(StateFile::PositionSlot(section), height);
    } else {
      Write(kPositionsSection, Key(section), height);
    }
  }
  int GetStackLevel(int stone) const {
    return IsIn(stone, StateFile::kStoneCount) ? file_.Get(StateFile::StackNumberSlot(stone), -1)
                                               : Other(kStackNumberSection, stone, -1);
  }
  void SetStackLevel(int stone, int level) {
    if (IsIn(stone, StateFile::kStoneCount)) {
      file_.Set(StateFile::StackNumberSlot(stone), level);
    } else {
      Write(kStackNumberSection, Key(stone), level);
    }
  }
  int GetStoneAt(int section, int level, int default_value = -1) const {
    if (IsIn(section, StateFile::kSectionCount) && IsIn(level, StateFile::kLevelCount)) {
      return file_.Get(StateFile::LevelSlot(section, level), default_value);
    }
    if (!file_.HasOtherKeys()) return default_value;
    return Read(Key(section), Key(level), default_value);
  }
  void SetStoneAt(int section, int level, int stone) {
    if (IsIn(section, StateFile::kSectionCount) && IsIn(level, StateFile::kLevelCount)) {
      file_.Set(StateFile::LevelSlot(section, level), stone);
    } else {
      Write(Key(section), Key(level), stone);
    }
  }
  void EmptyLevel(int section, int level) {
    if (IsIn(section, StateFile::kSectionCount) && IsIn(level, StateFile::kLevelCount)) {
      file_.SetEmpty(StateFile::LevelSlot(section, level));
    } else {
      WriteEmpty(Key(section), Key(level));
    }
  }
  // The level's key holds some text, a stone or not (damaged input reads as no stone).
  bool LevelHasText(int section, int level) const {
    return IsIn(section, StateFile::kSectionCount) && IsIn(level, StateFile::kLevelCount) &&
           file_.HasText(StateFile::LevelSlot(section, level));
  }
  int GetBottomStone(int section) const { return GetStoneAt(section, 1); }
  int GetTopStone(int section) const { return GetStoneAt(section, GetStackHeight(section)); }
  int GetStoneBelowTop(int section) const {
    return GetStoneAt(section, GetStackHeight(section) - 1);
  }
  int FindStoneSection(int stone) const { return file_.FindStoneSection(stone); }
  int GetBarSlot(int slot, int default_value = -1) const {
    return IsIn(slot, StateFile::kBarCount) ? file_.Get(StateFile::BarSlot(slot), default_value)
                                            : Other(kBarSection, slot, default_value);
  }
  void SetBarSlot(int slot, int stone) {
    if (IsIn(slot, StateFile::kBarCount)) {
      file_.Set(StateFile::BarSlot(slot), stone);
    } else {
      Write(kBarSection, Key(slot), stone);
    }
  }
  void EmptyBarSlot(int slot) {
    if (IsIn(slot, StateFile::kBarCount)) {
      file_.SetEmpty(StateFile::BarSlot(slot));
    } else {
      WriteEmpty(kBarSection, Key(slot));
    }
  }
  bool BarSlotHasText(int slot) const {
    return IsIn(slot, StateFile::kBarCount) && file_.HasText(StateFile::BarSlot(slot));
  }
  int FirstFreeBarSlot() const;
  bool IsOnBar(int stone) const { return file_.IsOnBar(stone); }

  // Any key by its section and key names.
  int Read(std::string_view section, std::string_view key, int default_value) const {
    return file_.ReadInt(section, key, default_value);
  }
  void Write(std::string_view section, std::string_view key, int value) {
    file_.WriteInt(section, key, value);
  }
  void WriteEmpty(std::string_view section, std::string_view key) {
    file_.WriteEmpty(section, key);
  }
  void EmptySection(std::string_view section) { file_.EmptySection(section); }

  const StateFile& file() const { return file_; }
  // Counts the changes of the game's state; equal counts mean nothing changed in between.
  std::uint64_t changes() const { return file_.changes(); }

  // Writes what changed since the last commit that succeeded, as one whole-file replacement.
  // True when the file now holds the game (nothing to write counts). A failed commit leaves the
  // game going on from memory; the next commit writes the whole state again.
  bool Commit();
  // The last commit reached the disk.
  bool writes_ok() const { return writes_ok_; }
  // The file's text goes to `sink` rather than to the disk; an empty sink writes nothing.
  void SetCommitSink(CommitSink sink) { sink_ = std::move(sink); }
  static CommitSink DiskSink(const std::string& path);

  // Called by AdvancePlayNumber after the new play number is written: saves the snapshot.
  std::function<void()> on_play_advanced;

  static std::string Key(int number) { return std::to_string(number); }

 private:
  static bool IsIn(int number, int highest) { return number >= 1 && number <= highest; }
  int GetStackHeightOr(int section, int default_value) const {
    return IsIn(section, StateFile::kPositionCount)
               ? file_.Get(StateFile::PositionSlot(section), default_value)
               : Other(kPositionsSection, section, default_value);
  }
  // A key of a game section outside the game's ranges: only a hand-edited file has one.
  int Other(std::string_view section, int key, int default_value) const {
    return file_.HasOtherKeys() ? Read(section, Key(key), default_value) : default_value;
  }

  std::string program_dir_;
  StateFile file_;
  CommitSink sink_;
  std::uint64_t committed_changes_ = 0;
  bool writes_ok_ = true;
};

}  // namespace zelvik
