#include "state/FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

// The status a file's metadata gives before it is opened. kOk means: a regular file small
// enough to be read.
ReadStatus StatusOf(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return ReadStatus::kNotRegular;
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > kMaxGameFileBytes) {
    return ReadStatus::kTooLarge;
  }
  return ReadStatus::kOk;
}

// Looks the name up without opening it: opening a device or a FIFO can block or act.
ReadStatus LookUp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A missing name, or a path through something that is not a directory (a "Moves" that is
    // a plain file), holds no file.
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::kMissing : ReadStatus::kUnreadable;
  }
  return StatusOf(info);
}

// Opens a file LookUp found fit, and checks the handle again: the name may have changed in
// between. Returns -1 with `status` set when it is not fit after all.
int OpenChecked(const std::string& path, ReadStatus* status) {
  // O_NONBLOCK: should a FIFO have taken the name meanwhile, the open does not wait for a
  // writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *status = errno == ENOENT ? ReadStatus::kMissing : ReadStatus::kUnreadable;
    return -1;
  }
  struct stat info {};
  *status = ::fstat(fd, &info) == 0 ? StatusOf(info) : ReadStatus::kUnreadable;
  if (*status != ReadStatus::kOk) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// A handle on `dir` when it is a real directory (not a link to one), else -1.
int OpenRealDirectory(const std::string& dir) {
  return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

FileText ReadGameFile(const std::string& path) {
  FileText result;
  result.status = LookUp(path);
  if (result.status != ReadStatus::kOk) return result;
  const int fd = OpenChecked(path, &result.status);
  if (fd < 0) return result;

  std::string text;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ReadStatus::kUnreadable;
      break;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMaxGameFileBytes) {  // grew while we read it
      result.status = ReadStatus::kTooLarge;
      break;
    }
  }
  ::close(fd);
  if (result.status == ReadStatus::kOk) result.text = std::move(text);
  return result;
}

ReadStatus ProbeGameFile(const std::string& path) {
  ReadStatus status = LookUp(path);
  if (status != ReadStatus::kOk) return status;
  const int fd = OpenChecked(path, &status);
  if (fd < 0) return status;
  // One byte tells whether the data can be read at all (an I/O error, a file the permissions
  // let open but the storage cannot deliver).
  char byte;
  ssize_t got;
  do {
    got = ::read(fd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  ::close(fd);
  return got < 0 ? ReadStatus::kUnreadable : ReadStatus::kOk;
}

bool ReplaceGameFile(const std::string& path, std::string_view text, bool durable) {
  std::string temp = path + ".XXXXXX";
  // mkstemp creates with O_CREAT|O_EXCL under a fresh name: never through an existing name, a
  // link included, and never a name another program writes at the same time.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; give it the mode an ordinary new file would have.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  bool ok = WriteAll(fd, text) && (!durable || ::fdatasync(fd) == 0);
  ok = (::close(fd) == 0) && ok;
  // rename replaces a link at `path` itself, never what it points at.
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (durable) {
    // The new name must survive a power loss too.
    const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

bool IsRealDirectory(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeRealDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
  return IsRealDirectory(path);
}

std::vector<std::string> RegularFilesIn(const std::string& dir, std::size_t max_names) {
  std::vector<std::string> names;
  const int fd = OpenRealDirectory(dir);
  if (fd < 0) return names;
  DIR* listing = ::fdopendir(fd);  // takes the handle over
  if (listing == nullptr) {
    ::close(fd);
    return names;
  }
  while (names.size() < max_names) {
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (!IsPlainName(name)) continue;
    struct stat info {};
    if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      names.push_back(name);
    }
  }
  ::closedir(listing);
  return names;
}

bool RemoveRegularFileIn(const std::string& dir, const std::string& name) {
  if (!IsPlainName(name)) return false;
  const int fd = OpenRealDirectory(dir);
  if (fd < 0) return false;
  struct stat info {};
  // unlinkat removes the entry itself: were it swapped for a link meanwhile, the link goes and
  // what it points at stays.
  const bool removed = ::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(info.st_mode) && ::unlinkat(fd, name.c_str(), 0) == 0;
  ::close(fd);
  return removed;
}

}  // namespace zelvik
