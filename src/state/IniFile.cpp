/*
 * Loads a settings file into memory as a preamble plus an ordered list of sections, each holding
 * its lines in order and a map from lower-cased key to the position of its line. The constructor
 * parses once. Reads go through FindSection and then the section's map. WriteText, WriteInt,
 * WriteEmpty and EmptySection first change the lines in memory and then call Save, which
 * serializes the whole file and hands it to ReplaceGameFile. Lower is the one case rule that
 * section lookup, key lookup and writes all share.
 */
#include "state/IniFile.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "state/FileAccess.h"
#include "state/TrimBlanks.h"

namespace zelvik {

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  FileText file = ReadGameFile(path_);
  // Any status other than kOk leaves the file empty, so the first Save writes only what has been
  // set since.
  if (file.status == ReadStatus::kOk) Parse(file.text);
}

std::string IniFile::Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
  // which the standard leaves undefined.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void IniFile::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  Section* current = nullptr;
  while (std::getline(in, raw)) {
    // Strips the CR of a CRLF line end so it never becomes part of a key, value or section name;
    // raw lines are kept without it and Serialize ends lines with LF alone.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string_view line = TrimBlanks(raw);
    if (!line.empty() && line.front() == '[') {
      size_t close = line.find(']');
      if (close != std::string_view::npos) {
        // A repeated header, in any case, returns the section already made, so its later lines
        // join the first one; text after the first ']' is not kept. A '[' line with no ']' falls
        // through and is kept as a raw line.
        current = &GetOrAddSection(TrimBlanks(line.substr(1, close - 1)));
        continue;
      }
    }
    Line entry;
    size_t equals = line.find('=');
    // A key line needs an open section, some text before '=' and no leading ';'. Everything before
    // the first header goes to the preamble as raw text, keys included.
    if (current != nullptr && equals != std::string_view::npos && equals > 0 &&
        line.front() != ';') {
      entry.is_key = true;
      entry.key = std::string(TrimBlanks(line.substr(0, equals)));
      entry.value = std::string(TrimBlanks(line.substr(equals + 1)));
      std::string lower = Lower(entry.key);
      // The first of two lines with the same key is the one read.
      current->index.emplace(lower, current->lines.size());
    } else {
      // Blank, comment and malformed lines keep their untrimmed text, so Serialize writes them
      // back as they were.
      entry.raw = raw;
    }
    if (current == nullptr) {
      preamble_.push_back(raw);
    } else {
      current->lines.push_back(std::move(entry));
    }
  }
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  auto it = section_index_.find(Lower(TrimBlanks(name)));
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::GetOrAddSection(std::string_view name) {
  std::string lower = Lower(name);
  auto it = section_index_.find(lower);
  if (it != section_index_.end()) return sections_[it->second];
  // section_index_ stores positions, not pointers, because push_back can move every Section; a
  // reference returned by an earlier call must not be used after this one adds a section.
  section_index_.emplace(lower, sections_.size());
  sections_.push_back(Section{std::string(name), {}, {}});
  return sections_.back();
}

const std::string* IniFile::ReadText(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return nullptr;
  auto it = found->index.find(Lower(TrimBlanks(key)));
  if (it == found->index.end()) return nullptr;
  return &found->lines[it->second].value;
}

bool IniFile::ParseInt(std::string_view text, int* value) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long magnitude = 0;
  size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
    // Digits stop adding once the magnitude passes INT_MAX, so the long long cannot overflow:
    // "99999999999" halts at 9999999999 and clamps to 2147483647, and "-2147483648" negates to
    // exactly INT_MIN. No blank may stand between the sign and the digits.
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[digits] - '0');
    ++digits;
  }
  // A lone sign, or text that starts with a non-digit, is no number, and ReadInt then returns its
  // default.
  if (digits == 0) return false;
  if (negative) magnitude = -magnitude;
  if (magnitude > INT_MAX) magnitude = INT_MAX;
  if (magnitude < INT_MIN) magnitude = INT_MIN;
  *value = static_cast<int>(magnitude);
  return true;
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int default_value) const {
  const std::string* text = ReadText(section, key);
  int value = 0;
  if (text == nullptr || !ParseInt(*text, &value)) return default_value;
  return value;
}

bool IniFile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
  Section& target = GetOrAddSection(TrimBlanks(section));
  std::string lower = Lower(TrimBlanks(key));
  auto it = target.index.find(lower);
  if (it != target.index.end()) {
    // An existing key keeps its spelling and its place in the section; only the value changes. The
    // key is trimmed, but the value is stored as given.
    target.lines[it->second].value = std::string(value);
  } else {
    Line entry;
    entry.is_key = true;
    entry.key = std::string(TrimBlanks(key));
    entry.value = std::string(value);
    target.index.emplace(lower, target.lines.size());
    target.lines.push_back(std::move(entry));
  }
  // Memory already holds the change when Save runs, so a false return leaves memory ahead of the
  // disk until a later Save succeeds.
  return Save();
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteText(section, key, std::to_string(value));
}

bool IniFile::EmptySection(std::string_view section) {
  Section& target = GetOrAddSection(TrimBlanks(section));
  // Comments and blank lines in the section go as well as keys; a missing section is added empty,
  // so its header is still written.
  target.lines.clear();
  target.index.clear();
  return Save();
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::pair<std::string, std::string>> IniFile::Keys(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> keys;
  const Section* found = FindSection(section);
  if (found == nullptr) return keys;
  for (const Line& line : found->lines) {
    if (line.is_key) keys.emplace_back(line.key, line.value);
  }
  return keys;
}

std::string IniFile::Serialize() const {
  std::string text;
  // Every line, the last included, ends in '\n', and key lines are rebuilt as key=value without
  // any spacing they had around '='.
  for (const std::string& line : preamble_) text += line + "\n";
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\n";
    for (const Line& line : section.lines) {
      text += line.is_key ? line.key + "=" + line.value + "\n" : line.raw + "\n";
    }
  }
  return text;
}

bool IniFile::Save() const { return ReplaceGameFile(path_, Serialize(), false); }

}  // namespace zelvik
