// Reading and replacing the game's files safely: the state file and the snapshots.
//
// Only regular files are read, never through a FIFO or a device, and never more than a bounded
// size. A file is replaced whole: the new text goes to a temporary file of a unique name in the
// same directory, created exclusively, and is renamed over the old one, so the file on disk is
// always the old or the new content and never anything else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvik {

// A real state file is under 2 KiB; anything beyond this is not one of ours.
inline constexpr std::size_t kMaxGameFileBytes = 1024 * 1024;

enum class ReadStatus {
  kOk,          // the text was read
  kMissing,     // there is no file by that name
  kUnreadable,  // it exists but cannot be read: permissions, an I/O error, not a regular file
  kTooLarge,    // a regular file larger than kMaxGameFileBytes, not read
};

struct FileText {
  ReadStatus status = ReadStatus::kMissing;
  std::string text;
};

// Reads a whole regular file of at most kMaxGameFileBytes without ever blocking on it.
FileText ReadGameFile(const std::string& path);

// Replaces `path` with `text` through a unique temporary file and a rename. With `durable`, the
// data reaches the disk (fdatasync) before the rename. Returns false, leaving the old file as it
// was and no temporary file behind, when any step fails.
bool ReplaceGameFile(const std::string& path, std::string_view text, bool durable);

}  // namespace zelvik
