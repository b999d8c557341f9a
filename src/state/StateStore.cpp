/*
 * Keeps the game's state file in memory and writes it back through a commit sink. The constructor
 * sets up a disk sink for the file in the program directory and then loads it. Commit serializes
 * the file only when its change count has moved since the last good write, or when the last write
 * failed.
 */
#include "state/StateStore.h"

#include <sys/stat.h>

#include <climits>

#include "state/FileAccess.h"

namespace zelvik {

StateStore::StateStore(std::string program_dir)
    : program_dir_(std::move(program_dir)), sink_(DiskSink(StateFilePath())) {
  Reload();
}

std::string StateStore::JoinPath(const std::string& dir, std::string_view name) {
  // A trailing separator is reused, so "dir/" and "dir" both give "dir/name".
  if (!dir.empty() && dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

std::string StateStore::StateFilePath() const { return JoinPath(program_dir_, "Zelvik.ini"); }

bool StateStore::FileExists(const std::string& path) {
  // Looked up, never opened: opening a FIFO would wait for a writer.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

StateStore::CommitSink StateStore::DiskSink(const std::string& path) {
  return [path](const std::string& text) { return ReplaceGameFile(path, text, true); };
}

void StateStore::Reload() {
  // The committed count is taken from the freshly loaded file, so the first Commit after a reload
  // writes nothing.
  file_.Load(IniFile(StateFilePath()));
  committed_changes_ = file_.changes();
  writes_ok_ = true;
}

bool StateStore::Commit() {
  // A failed write forces the next commit to write again even when nothing changed since.
  if (file_.changes() == committed_changes_ && writes_ok_) return true;
  // An empty sink counts as a successful write.
  writes_ok_ = !sink_ || sink_(file_.Serialize());
  if (writes_ok_) committed_changes_ = file_.changes();
  return writes_ok_;
}

void StateStore::SetCurrentPlayer(int side) {
  file_.Set(StateFile::kPlayerSlot, side);
  file_.Set(StateFile::kMovesSlot, 0);
  AdvancePlayNumber();
}

void StateStore::AdvancePlayNumber() {
  // A hand-edited play number at the top of the range stays there rather than wrapping.
  const int play = GetPlayNumber();
  file_.Set(StateFile::kPlayNumberSlot, play < INT_MAX ? play + 1 : play);
  if (on_play_advanced) on_play_advanced();
}

int StateStore::FirstFreeBarSlot() const {
  // Returns the first slot in 1..30 that reads as -1, or 0 when every slot holds something.
  for (int slot = 1; slot <= kBarSlots; ++slot) {
    if (GetBarSlot(slot) == -1) return slot;
  }
  return 0;
}

}  // namespace zelvik
