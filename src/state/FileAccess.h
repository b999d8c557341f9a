// Reading and replacing the game's files safely: the state file and the snapshots, and the
// directory the snapshots live in.
//
// Only regular files are read, never through a FIFO or a device, and never more than a bounded
// size: the type is looked up before the file is opened, and checked again on the open handle,
// which is opened without blocking. A file is replaced whole: the new text goes to a temporary
// file of a unique name in the same directory, created exclusively (never through an existing
// name or a link), and is renamed over the old one, so the file on disk is always the old or
// the new content and never anything else, and whatever a link at the file's name points at
// is never written.
//
// The directory functions never follow a symbolic link in the last step of the path: a link
// named like the directory is not the directory, and only regular files directly inside a real
// directory are listed or removed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvik {

// A real state file is under 2 KiB; anything beyond this is not one of ours.
inline constexpr std::size_t kMaxGameFileBytes = 1024 * 1024;

enum class ReadStatus {
  kOk,          // the text was read
  kMissing,     // there is no file by that name
  kUnreadable,  // it exists but cannot be read: permissions, an I/O error
  kNotRegular,  // it exists but is not a regular file (a FIFO, a device, a directory, ...)
  kTooLarge,    // a regular file larger than kMaxGameFileBytes, not read
};

struct FileText {
  ReadStatus status = ReadStatus::kMissing;
  std::string text;
};

// Reads a whole regular file of at most kMaxGameFileBytes without ever blocking on it. A link
// is followed to what it names, which must itself be a regular file.
FileText ReadGameFile(const std::string& path);

// What ReadGameFile would answer, without reading more than the first byte.
ReadStatus ProbeGameFile(const std::string& path);

// Replaces `path` with `text` through a unique temporary file and a rename. With `durable`, the
// data reaches the disk (fdatasync, and the directory entry too) before it returns. Returns
// false, leaving the old file as it was and no temporary file behind, when any step fails.
bool ReplaceGameFile(const std::string& path, std::string_view text, bool durable);

// True when `path` is a directory itself, not a link to one.
bool IsRealDirectory(const std::string& path);

// Makes `path` a directory if nothing is there yet; true when it is then a real directory.
bool MakeRealDirectory(const std::string& path);

// The names of the regular files directly inside the real directory `dir`, at most
// `max_names` of them, in no particular order. Empty when `dir` is not a real directory.
std::vector<std::string> RegularFilesIn(const std::string& dir, std::size_t max_names);

// Removes `name` from the real directory `dir` when it is a regular file there. True when it
// was removed.
bool RemoveRegularFileIn(const std::string& dir, const std::string& name);

}  // namespace zelvik
