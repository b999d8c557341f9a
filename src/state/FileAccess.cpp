#include "state/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace zelvik {
namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

FileText ReadGameFile(const std::string& path) {
  FileText result;
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadStatus::kMissing : ReadStatus::kUnreadable;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = ReadStatus::kUnreadable;
    return result;
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxGameFileBytes) {
    ::close(fd);
    result.status = ReadStatus::kTooLarge;
    return result;
  }
  std::string text;
  std::vector<char> buffer(16 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      result.status = ReadStatus::kUnreadable;
      return result;
    }
    if (got == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    if (text.size() > kMaxGameFileBytes) {  // grew while we read it
      ::close(fd);
      result.status = ReadStatus::kTooLarge;
      return result;
    }
  }
  ::close(fd);
  result.status = ReadStatus::kOk;
  result.text = std::move(text);
  return result;
}

bool ReplaceGameFile(const std::string& path, std::string_view text, bool durable) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());  // O_CREAT|O_EXCL: never through an existing name
  if (fd < 0) return false;
  // mkstemp makes the file private; give it the mode an ordinary new file would have.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  bool ok = WriteAll(fd, text) && (!durable || ::fdatasync(fd) == 0);
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace zelvik
