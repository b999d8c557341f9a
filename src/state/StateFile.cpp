/*
 * Holds the game's state file as typed slots alongside the file's own lines, so reading a game key
 * is an array lookup and the text can still be rebuilt exactly. Load copies an IniFile's sections
 * and binds the first line of each game key to its slot. Names map to slots through GameSectionOf
 * and SlotOf, and slots map back through GameSectionOfSlot, GameSectionName and SlotKey. Each
 * write bumps changes_ and marks a line dirty, a section stale or the whole layout stale.
 * Serialize patches text_ by those marks, and Index and Unindex keep the stone counts in step with
 * level and bar values.
 */
#include "state/StateFile.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <utility>

#include "state/TrimBlanks.h"

namespace zelvik {
namespace {

// Case-blind equality that needs no lower-cased copies; it does no trimming, so callers trim
// first.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The number a key or section name is written as by the game ("7", never "07" or "+7"), in
// 1..`highest`; 0 for any other name.
int NumberName(std::string_view name, int highest) {
  // Accepts one or two digits with no leading zero: with highest 26, "7" and "26" give 7 and 26,
  // while "07", "+7", "27" and "100" give 0.
  if (name.empty() || name.size() > 2 || name.front() == '0') return 0;
  int number = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= highest ? number : 0;
}

constexpr std::string_view kGameSectionNames[] = {"Current Player", "Dice", "Positions",
                                                  "Stack Number", "Bar"};
constexpr std::string_view kTurnKeys[] = {"Player", "Moves", "Play Number", "Second Stone",
                                          "Second Die"};

}  // namespace

// Every game section starts as absent; a zero-filled array would point them all at sections_[0].
StateFile::StateFile() { game_section_index_.fill(-1); }

int StateFile::GameSectionOf(std::string_view name) {
  name = TrimBlanks(name);
  // The named sections come first, as 0..4. A number name n in 1..26 becomes 4 + n, so "1" is 5
  // and "26" is 30. Any other name gives -1, a section the game does not own.
  for (int g = 0; g < 5; ++g) {
    if (SameName(name, kGameSectionNames[g])) return g;
  }
  const int section = NumberName(name, kSectionCount);
  return section > 0 ? 4 + section : -1;
}

int StateFile::SlotOf(int game_section, std::string_view key) {
  key = TrimBlanks(key);
  switch (game_section) {
    case 0:
      for (int k = 0; k < kTurnSlotCount; ++k) {
        if (SameName(key, kTurnKeys[k])) return k;
      }
      return -1;
    // Each group maps its numbered keys through its own slot function: key "3" of "Dice" becomes
    // DieSlot(3) = 5 + 3 - 1 = 7.
    case 1: {
      const int die = NumberName(key, kDiceCount);
      return die > 0 ? DieSlot(die) : -1;
    }
    case 2: {
      const int section = NumberName(key, kPositionCount);
      return section > 0 ? PositionSlot(section) : -1;
    }
    case 3: {
      const int stone = NumberName(key, kStoneCount);
      return stone > 0 ? StackNumberSlot(stone) : -1;
    }
    case 4: {
      const int slot = NumberName(key, kBarCount);
      return slot > 0 ? BarSlot(slot) : -1;
    }
    default: {
      // Game sections 5..30 share the level rule: section "2" is game section 6, and its key "5"
      // becomes LevelSlot(2, 5) = 95 + 30 + 4 = 129.
      if (game_section < 5 || game_section >= kGameSections) return -1;
      const int level = NumberName(key, kLevelCount);
      return level > 0 ? LevelSlot(game_section - 4, level) : -1;
    }
  }
}

// Inverts SlotOf's grouping: slot 129 lies past LevelSlot(1, 1) = 95, so it falls in game section
// 5 + 34 / 30 = 6, board section "2".
int StateFile::GameSectionOfSlot(int slot) {
  if (slot < DieSlot(1)) return 0;
  if (slot < PositionSlot(1)) return 1;
  if (slot < StackNumberSlot(1)) return 2;
  if (slot < BarSlot(1)) return 3;
  if (slot < LevelSlot(1, 1)) return 4;
  return 5 + (slot - LevelSlot(1, 1)) / kLevelCount;
}

std::string StateFile::GameSectionName(int game_section) {
  // Valid only for game sections 0..30; a board section's name is its number, so 5 becomes "1".
  if (game_section < 5) return std::string(kGameSectionNames[game_section]);
  return std::to_string(game_section - 4);
}

std::string StateFile::SlotKey(int slot) {
  if (slot < DieSlot(1)) return std::string(kTurnKeys[slot]);
  if (slot < PositionSlot(1)) return std::to_string(slot - DieSlot(1) + 1);
  if (slot < StackNumberSlot(1)) return std::to_string(slot - PositionSlot(1) + 1);
  if (slot < BarSlot(1)) return std::to_string(slot - StackNumberSlot(1) + 1);
  if (slot < LevelSlot(1, 1)) return std::to_string(slot - BarSlot(1) + 1);
  // Board levels repeat every kLevelCount slots, so slot 129 gives 34 % 30 + 1, the key "5".
  return std::to_string((slot - LevelSlot(1, 1)) % kLevelCount + 1);
}

// Every slot, count and index is reset before copying, so a key absent from the new file reads as
// missing instead of keeping its old value.
void StateFile::Load(const IniFile& parsed) {
  preamble_ = parsed.preamble();
  sections_.clear();
  game_section_index_.fill(-1);
  slots_.fill(Slot{});
  for (auto& counts : places_) counts.fill(0);
  bar_places_.fill(0);
  other_keys_ = 0;
  // The next Serialize builds the whole text afresh; changes_ moves because the text may now
  // differ.
  layout_valid_ = false;
  ++changes_;

  for (const IniFile::Section& from : parsed.sections()) {
    const int game_section = GameSectionOf(from.name);
    Section& to = GetOrAddSection(from.name, game_section);
    for (const IniFile::Line& line : from.lines) {
      Line copy{-1, line.is_key, line.key, line.value, line.raw};
      const int slot = line.is_key && game_section >= 0 ? SlotOf(game_section, line.key) : -1;
      // The first of two lines with the same key is the one read; the others are kept as lines.
      if (slot >= 0 && !slots_[slot].present) {
        Slot& s = slots_[slot];
        s.present = true;
        s.line = static_cast<int>(to.lines.size());
        s.number = IniFile::ParseInt(line.value, &s.value);
        if (!s.number) s.value = 0;
        s.text = !line.value.empty();
        // verbatim marks text that Serialize must echo. "07" reads as 7 but is not "7", and "abc"
        // is no number yet not empty, so both stay as written; "7" and "" are rebuilt from the
        // slot.
        s.verbatim = line.value != (s.number ? std::to_string(s.value) : std::string());
        copy.slot = slot;
        // Runs only after value and number are final, because Index reads them to choose which
        // count to raise.
        Index(slot);
      } else if (line.is_key) {
        ++other_keys_;
      }
      to.lines.push_back(std::move(copy));
    }
  }
}

StateFile::Section* StateFile::FindSection(std::string_view name, int game_section) {
  // Reuses the const search, then drops const from a section this object owns.
  return const_cast<Section*>(std::as_const(*this).FindSection(name, game_section));
}

const StateFile::Section* StateFile::FindSection(std::string_view name, int game_section) const {
  if (game_section >= 0) {
    // Game sections are found without a name scan; an index of -1 means the section is not yet in
    // the file.
    const int index = game_section_index_[game_section];
    return index < 0 ? nullptr : &sections_[index];
  }
  name = TrimBlanks(name);
  for (const Section& section : sections_) {
    // Only non-game sections are compared, so a section made by hand can never shadow a game
    // section.
    if (section.game_section < 0 && SameName(section.name, name)) return &section;
  }
  return nullptr;
}

StateFile::Section& StateFile::GetOrAddSection(std::string_view name, int game_section) {
  if (Section* found = FindSection(name, game_section)) return *found;
  // The index is recorded before push_back so that it equals the new section's position. push_back
  // can move every Section, so no reference from an earlier call may be kept across this one.
  if (game_section >= 0) game_section_index_[game_section] = static_cast<int>(sections_.size());
  sections_.push_back(Section{std::string(TrimBlanks(name)), game_section, {}, 0, 0, false});
  // A new section shifts everything after it in text_, which the in-place path of Serialize cannot
  // follow, so the whole text is rebuilt.
  layout_valid_ = false;
  return sections_.back();
}

void StateFile::Place(int slot, std::string_view section_name, std::string_view key_name) {
  Slot& s = slots_[slot];
  if (s.present) return;
  const int game_section = GameSectionOfSlot(slot);
  Section& section = GetOrAddSection(
      section_name.empty() ? GameSectionName(game_section) : std::string(section_name),
      game_section);
  s.line = static_cast<int>(section.lines.size());
  section.lines.push_back(Line{
      slot, true, key_name.empty() ? SlotKey(slot) : std::string(TrimBlanks(key_name)), {}, {}});
  // A new line changes the section's length, so the section is rebuilt whole.
  section.text_valid = false;
  s.present = true;
}

void StateFile::Unindex(int slot) {
  const Slot& s = slots_[slot];
  // Only values 1..30 in level and bar slots are counted; any other slot leaves these calls with
  // nothing to do.
  if (!s.number || s.value < 1 || s.value > kStoneCount) return;
  if (slot >= LevelSlot(1, 1)) {
    // Slot 129 holding stone 12 adjusts places_[12][2], since 1 + 34 / 30 = 2.
    --places_[s.value][1 + (slot - LevelSlot(1, 1)) / kLevelCount];
  } else if (slot >= BarSlot(1)) {
    --bar_places_[s.value];
  }
}

void StateFile::Index(int slot) {
  const Slot& s = slots_[slot];
  if (!s.number || s.value < 1 || s.value > kStoneCount) return;
  if (slot >= LevelSlot(1, 1)) {
    ++places_[s.value][1 + (slot - LevelSlot(1, 1)) / kLevelCount];
  } else if (slot >= BarSlot(1)) {
    ++bar_places_[s.value];
  }
}

void StateFile::SetNamed(int slot, int value, std::string_view section_name,
                         std::string_view key_name) {
  // A write of Moves drops the second half even when Moves keeps its value and the rest returns
  // early.
  if (slot == kMovesSlot) DropSecondHalf();
  Slot& s = slots_[slot];
  // Nothing changes only when the line already shows this number as written out. A verbatim "07"
  // is still rewritten as "7".
  if (s.present && s.number && !s.verbatim && s.value == value) return;
  // Unindex has to see the old value and Index the new one, or the counts drift.
  Unindex(slot);
  if (s.present) {
    Touch(slot);
  } else {
    Place(slot, section_name, key_name);
  }
  s.value = value;
  s.number = true;
  s.text = true;
  s.verbatim = false;
  Index(slot);
  ++changes_;
}

void StateFile::SetEmptyNamed(int slot, std::string_view section_name, std::string_view key_name) {
  if (slot == kMovesSlot) DropSecondHalf();
  Slot& s = slots_[slot];
  // A line that is already an empty "key=" needs no change; a non-number such as "abc" is not
  // empty, so it is cleared.
  if (s.present && !s.number && !s.text) return;
  Unindex(slot);
  if (s.present) {
    Touch(slot);
  } else {
    Place(slot, section_name, key_name);
  }
  s.value = 0;
  s.number = false;
  s.text = false;
  s.verbatim = false;
  ++changes_;
}

void StateFile::Remove(int slot) {
  Slot& s = slots_[slot];
  if (!s.present) return;
  Unindex(slot);
  // A present slot's game section is always in the file, since sections are never removed and Load
  // or Place put the line there.
  Section& section = sections_[game_section_index_[GameSectionOfSlot(slot)]];
  section.lines.erase(section.lines.begin() + s.line);
  // Each slot stores the position of its line, so each slot whose line moved up by one gets its
  // new position; lines without a slot need no update.
  for (size_t line = static_cast<size_t>(s.line); line < section.lines.size(); ++line) {
    const int moved = section.lines[line].slot;
    if (moved >= 0) slots_[moved].line = static_cast<int>(line);
  }
  // A reset slot reads as missing, and the next write places a fresh line.
  s = Slot{};
  section.text_valid = false;
  ++changes_;
}

void StateFile::DropSecondHalf() {
  Remove(kSecondStoneSlot);
  Remove(kSecondDieSlot);
}

int StateFile::ReadInt(std::string_view section, std::string_view key, int default_value) const {
  const int game_section = GameSectionOf(section);
  if (game_section >= 0) {
    const int slot = SlotOf(game_section, key);
    // A game key is answered from its slot even when later duplicate lines exist, which keeps the
    // first-line rule.
    if (slot >= 0) return Get(slot, default_value);
  }
  // With no key line outside the slots, the scan below can find nothing, so it is skipped.
  if (other_keys_ == 0) return default_value;
  const Section* found = FindSection(section, game_section);
  if (found == nullptr) return default_value;
  key = TrimBlanks(key);
  for (const Line& line : found->lines) {
    if (!line.is_key || line.slot >= 0 || !SameName(line.key, key)) continue;
    int value = 0;
    // The first matching line decides; if its text is no number, the default is returned and later
    // lines are not tried.
    return IniFile::ParseInt(line.value, &value) ? value : default_value;
  }
  return default_value;
}

void StateFile::WriteText(std::string_view section, std::string_view key,
                          const std::string& value) {
  Section& target = GetOrAddSection(section, GameSectionOf(section));
  key = TrimBlanks(key);
  for (Line& line : target.lines) {
    // Only keys that SlotOf does not map arrive here, so slot lines are passed over. A matching
    // line is patched in place; otherwise a line is appended and the section is rebuilt.
    if (!line.is_key || line.slot >= 0 || !SameName(line.key, key)) continue;
    // Writing the same text again changes nothing, not even changes_.
    if (line.value != value) {
      line.value = value;
      line.dirty = true;
      target.dirty_lines = true;
      ++changes_;
    }
    return;
  }
  target.lines.push_back(Line{-1, true, std::string(key), value, {}});
  ++other_keys_;
  target.text_valid = false;
  ++changes_;
}

void StateFile::WriteInt(std::string_view section, std::string_view key, int value) {
  const int game_section = GameSectionOf(section);
  const int slot = game_section >= 0 ? SlotOf(game_section, key) : -1;
  if (slot >= 0) {
    SetNamed(slot, value, section, key);
  } else {
    WriteText(section, key, std::to_string(value));
  }
}

void StateFile::WriteEmpty(std::string_view section, std::string_view key) {
  const int game_section = GameSectionOf(section);
  const int slot = game_section >= 0 ? SlotOf(game_section, key) : -1;
  if (slot >= 0) {
    SetEmptyNamed(slot, section, key);
  } else {
    WriteText(section, key, "");
  }
}

void StateFile::EmptySection(std::string_view section) {
  const int game_section = GameSectionOf(section);
  Section* found = FindSection(section, game_section);
  if (found == nullptr) {
    // A missing section is added with no lines; its header still enters the text, so the count
    // moves.
    GetOrAddSection(section, game_section);
    ++changes_;
    return;
  }
  if (found->lines.empty()) return;
  for (const Line& line : found->lines) {
    // Keys without a slot leave other_keys_, and game lines release their slots so they read as
    // missing. Comments and other raw lines are dropped as well.
    if (line.slot < 0) {
      if (line.is_key) --other_keys_;
      continue;
    }
    Unindex(line.slot);
    slots_[line.slot] = Slot{};
  }
  found->lines.clear();
  found->text_valid = false;
  ++changes_;
}

int StateFile::FindStoneSection(int stone) const {
  // Stones 1..30 are looked up in the counts, section by section in number order. Any other value
  // is not indexed, so every level is read instead.
  if (stone >= 1 && stone <= kStoneCount) {
    for (int section = 1; section <= kSectionCount; ++section) {
      if (places_[stone][section] != 0) return section;
    }
    return 0;
  }
  for (int section = 1; section <= kSectionCount; ++section) {
    for (int level = 1; level <= kLevelCount; ++level) {
      if (Get(LevelSlot(section, level), -1) == stone) return section;
    }
  }
  return 0;
}

bool StateFile::IsOnBar(int stone) const {
  if (stone >= 1 && stone <= kStoneCount) return bar_places_[stone] != 0;
  for (int slot = 1; slot <= kBarCount; ++slot) {
    if (Get(BarSlot(slot), -1) == stone) return true;
  }
  return false;
}

std::string_view StateFile::ValueText(const Line& line, char (&digits)[16]) const {
  if (line.slot < 0) return line.value;
  const Slot& s = slots_[line.slot];
  // A verbatim slot echoes the text read from the file, and a slot with no number writes nothing
  // after '='. The view may point into digits, so it is valid only while that buffer lives and
  // until it is reused; 16 bytes hold any int, since "-2147483648" is 11.
  if (s.verbatim) return line.value;
  if (!s.number) return {};
  const auto end = std::to_chars(digits, digits + sizeof digits, s.value).ptr;
  return std::string_view(digits, static_cast<size_t>(end - digits));
}

void StateFile::AppendSection(const Section& section, std::string* text, size_t base) const {
  *text += '[';
  *text += section.name;
  *text += "]\n";
  char digits[16];
  for (const Line& line : section.lines) {
    if (!line.is_key) {
      *text += line.raw;
    } else {
      *text += line.key;
      *text += '=';
      // at is measured from base, the start of the section, so it stays right whether the section
      // is built into text_ or alone into section_text_.
      line.at = text->size() - base;
      *text += ValueText(line, digits);
      line.size = text->size() - base - line.at;
      line.dirty = false;
    }
    *text += '\n';
  }
  // A fresh build brings every value up to date, so all of the section's dirty marks are cleared.
  section.text_valid = true;
  section.dirty_lines = false;
}

const std::string& StateFile::Serialize() const {
  // The full build records each section's offset and length, which the in-place path below relies
  // on.
  if (!layout_valid_) {
    text_.clear();
    for (const std::string& line : preamble_) {
      text_ += line;
      text_ += '\n';
    }
    for (const Section& section : sections_) {
      section.offset = text_.size();
      AppendSection(section, &text_, section.offset);
      section.length = text_.size() - section.offset;
    }
    layout_valid_ = true;
    return text_;
  }
  // Only what changed is written again, in place: a section whose lines changed, else the
  // values that changed.
  std::ptrdiff_t shift = 0;
  char digits[16];
  for (const Section& section : sections_) {
    // shift is how much earlier sections grew or shrank, so this section's stored offset is moved
    // by it before use.
    section.offset = static_cast<size_t>(static_cast<std::ptrdiff_t>(section.offset) + shift);
    std::ptrdiff_t grown = 0;
    if (!section.text_valid) {
      section_text_.clear();
      AppendSection(section, &section_text_, 0);
      // A section that gained or lost lines is rebuilt alone and spliced over its old text.
      text_.replace(section.offset, section.length, section_text_);
      grown = static_cast<std::ptrdiff_t>(section_text_.size()) -
              static_cast<std::ptrdiff_t>(section.length);
    } else if (section.dirty_lines) {
      for (const Line& line : section.lines) {
        // grown is how far earlier values in this section have moved, so each line's at moves
        // first, dirty or not. For example, rewriting "7" as "12" adds 1, which moves every later
        // value in the section and the start of every later section by 1.
        line.at = static_cast<size_t>(static_cast<std::ptrdiff_t>(line.at) + grown);
        if (!line.dirty) continue;
        const std::string_view value = ValueText(line, digits);
        text_.replace(section.offset + line.at, line.size, value);
        grown += static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(line.size);
        line.size = value.size();
        line.dirty = false;
      }
      section.dirty_lines = false;
    }
    // The section's new length and the running shift pass the change on to the sections that
    // follow.
    section.length = static_cast<size_t>(static_cast<std::ptrdiff_t>(section.length) + grown);
    shift += grown;
  }
  return text_;
}

}  // namespace zelvik
