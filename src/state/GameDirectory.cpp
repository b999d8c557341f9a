#include "state/GameDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#ifndef ZELVIK_INSTALLED_DIR
#define ZELVIK_INSTALLED_DIR ""
#endif

namespace zelvik {
namespace {

constexpr const char* kStateFileName = "Zelvik.ini";
constexpr const char* kMovesName = "Moves";
// A game has a few hundred plays at most; a directory holding more is not one of ours.
constexpr std::size_t kMaxCopiedSnapshots = 4096;
constexpr std::size_t kMaxCopiedBytes = 16 * kMaxGameFileBytes;

// The directories the system installs programs into. A program run from one is installed.
constexpr std::array<const char*, 8> kSystemProgramDirectories = {
    "/bin",       "/sbin",          "/usr/bin",        "/usr/sbin",
    "/usr/games", "/usr/local/bin", "/usr/local/sbin", "/usr/local/games",
};

std::string Join(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// The canonical form of an existing path; the path as given when it cannot be resolved.
std::string Canonical(const std::string& path) {
  if (path.empty()) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result = resolved;
  std::free(resolved);
  return result;
}

// mkdir -p, new levels private to the user as the per-user data tree wants them.
bool MakeDirectories(const std::string& path) {
  if (path.empty()) return false;
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string level = path.substr(0, slash);
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsUnreadable(ReadStatus status) {
  return status == ReadStatus::kUnreadable || status == ReadStatus::kNotRegular ||
         status == ReadStatus::kTooLarge;
}

}  // namespace

GameDirectory::GameDirectory(const Places& places) {
  const bool preferred_usable = !places.preferred.empty() &&
                                !IsInstalledLocation(places.preferred, places.installed) &&
                                CanWriteIn(places.preferred);
  const bool same = !places.user.empty() && Canonical(places.preferred) == Canonical(places.user);

  std::vector<std::string> candidates;
  if (preferred_usable) candidates.push_back(places.preferred);
  if (!places.user.empty() && !(preferred_usable && same)) candidates.push_back(places.user);

  // The game of a preferred directory that cannot be written is not lost: it is read from
  // there, or told about when it cannot be.
  if (!preferred_usable && !places.preferred.empty() && !same) {
    const ReadStatus there = ProbeGameFile(Join(places.preferred, kStateFileName));
    if (IsUnreadable(there)) problem_ = there;
  }

  for (const std::string& dir : candidates) {
    const bool is_user = dir == places.user && !(preferred_usable && dir == places.preferred);
    if (is_user && (!MakeDirectories(dir) || !CanWriteIn(dir))) continue;
    // A game that cannot be read is left as it is: not even a lock file is made beside it.
    const std::string state = Join(dir, kStateFileName);
    const ReadStatus found = ProbeGameFile(state);
    if (IsUnreadable(found)) {
      if (problem_ == ReadStatus::kOk) problem_ = found;
      continue;
    }
    const Lock lock = TakeLock(dir);
    if (lock == Lock::kBusy) {
      // Another program plays this game; it is not ours to touch, nor to leave for another.
      outcome_ = Outcome::kAlreadyOpen;
      path_ = dir;
      return;
    }
    if (lock == Lock::kFailed) continue;
    // Copied under the lock, so that two programs starting at once do not both copy.
    if (is_user && !preferred_usable && !places.preferred.empty() && !same &&
        ProbeGameFile(state) == ReadStatus::kMissing) {
      copied_ = CopyGame(places.preferred, dir);
    }
    outcome_ = Outcome::kReady;
    path_ = dir;
    return;
  }
  outcome_ = Outcome::kNoPlace;
}

GameDirectory::~GameDirectory() { ReleaseLock(); }

GameDirectory::Lock GameDirectory::TakeLock(const std::string& dir) {
  const std::string path = Join(dir, kLockFileName);
  // Never through a link, and never anything but a regular file: opening a device can act.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return Lock::kFailed;
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return Lock::kFailed;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Lock::kFailed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Lock::kBusy : Lock::kFailed;
  }
  lock_fd_ = fd;
  return Lock::kTaken;
}

void GameDirectory::ReleaseLock() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

GameDirectory::Places GameDirectory::ProgramPlaces() {
  return {ExecutableDirectory(), InstalledDirectory(), UserDataDirectory()};
}

std::string GameDirectory::ExecutableDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "";
  std::string path(buffer, static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string GameDirectory::InstalledDirectory() { return ZELVIK_INSTALLED_DIR; }

std::string GameDirectory::UserDataDirectory() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return Join(data_home, "zelvik");
  const char* home = std::getenv("HOME");
  std::string home_dir = home != nullptr && home[0] == '/' ? home : "";
  if (home_dir.empty()) {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
      home_dir = entry->pw_dir;
    }
  }
  if (home_dir.empty()) return "";
  return Join(home_dir, ".local/share/zelvik");
}

bool GameDirectory::IsInstalledLocation(const std::string& dir, const std::string& installed) {
  const std::string canonical = Canonical(dir);
  if (!installed.empty() && canonical == Canonical(installed)) return true;
  for (const char* system : kSystemProgramDirectories) {
    if (canonical == system || canonical == Canonical(system)) return true;
  }
  return false;
}

bool GameDirectory::CanWriteIn(const std::string& dir) {
  struct stat info {};
  if (dir.empty() || ::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  // The kernel's own answer for this process: it knows read-only mounts, access lists and
  // immutable directories, and leaves no trace in the directory.
  return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool GameDirectory::CopyGame(const std::string& from, const std::string& to) {
  const FileText state = ReadGameFile(Join(from, kStateFileName));
  if (state.status != ReadStatus::kOk) return false;

  const std::string from_moves = Join(from, kMovesName);
  const std::string to_moves = Join(to, kMovesName);
  if (IsRealDirectory(from_moves) && MakeRealDirectory(to_moves)) {
    // Snapshots left there without a game belong to no game: they must not mix with these.
    for (const std::string& name : RegularFilesIn(to_moves, kMaxCopiedSnapshots)) {
      RemoveRegularFileIn(to_moves, name);
    }
    std::size_t total = 0;
    for (const std::string& name : RegularFilesIn(from_moves, kMaxCopiedSnapshots)) {
      const FileText snapshot = ReadGameFile(Join(from_moves, name));
      if (snapshot.status != ReadStatus::kOk) continue;
      total += snapshot.text.size();
      if (total > kMaxCopiedBytes) break;
      ReplaceGameFile(Join(to_moves, name), snapshot.text, false);
    }
  }
  return ReplaceGameFile(Join(to, kStateFileName), state.text, true);
}

}  // namespace zelvik
