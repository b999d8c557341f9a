// Where the game keeps its state file and snapshots, and the lock that keeps a second program
// off them. The desktop program and the headless driver both decide it here, by one rule:
//
// - the preferred directory (the program's own, or the driver's --dir) when a file can be
//   made there and it is not an installed location;
// - otherwise the per-user data directory, $XDG_DATA_HOME/zelvik (by default
//   ~/.local/share/zelvik), created if missing. An installed location is the directory the
//   program is installed into, given at build time, or one of the system's program
//   directories (/usr/games, /usr/bin, /usr/local/bin, ...): a program run from one never
//   writes there, even when run by root. The first time the per-user directory is used
//   because the preferred one cannot be written, the game found there (the state file and the
//   snapshots, regular files only, bounded) is copied over, so that it goes on.
//
// A state file that is there but cannot be read (no permission, an I/O error, not a regular
// file, too large to be a game) is left exactly as it is, with its snapshots: the game goes to
// the per-user directory instead, and problem() says why, so that the player can be told.
//
// The chosen directory is locked (flock on Zelvik.lock in it) for as long as this object
// lives; the system releases the lock when the process ends, a crash included. A directory
// another program holds is not used: the outcome says so.
#pragma once

#include <string>

#include "state/FileAccess.h"

namespace zelvik {

class GameDirectory {
 public:
  struct Places {
    std::string preferred;  // the program's directory, or the driver's --dir
    std::string installed;  // where the program is installed (empty: none known)
    std::string user;       // the per-user data directory (empty: none known)
  };

  enum class Outcome {
    kReady,        // path() is locked and holds a readable game or none
    kAlreadyOpen,  // another program holds path()
    kNoPlace,      // no directory can keep the game
  };

  explicit GameDirectory(const Places& places);
  ~GameDirectory();
  GameDirectory(const GameDirectory&) = delete;
  GameDirectory& operator=(const GameDirectory&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::string& path() const { return path_; }
  // Why a saved game was left where it was: kUnreadable, kNotRegular or kTooLarge; kOk when
  // nothing was left behind.
  ReadStatus problem() const { return problem_; }
  // True when the game of a preferred directory that cannot be written was copied over.
  bool copied() const { return copied_; }

  // The places of the running program: its own directory, the install directory it was built
  // for, and the per-user data directory from the environment.
  static Places ProgramPlaces();
  static std::string ExecutableDirectory();
  static std::string InstalledDirectory();
  static std::string UserDataDirectory();

  static bool IsInstalledLocation(const std::string& dir, const std::string& installed);
  // True when this process may make files in `dir`; nothing is made to find out.
  static bool CanWriteIn(const std::string& dir);

  // Copies the state file and the snapshots from `from` to `to` (regular files only, each at
  // most kMaxGameFileBytes, a bounded number of them); the state file is written last, so that
  // an interrupted copy is made again at the next start. False when `from` holds no readable
  // state file.
  static bool CopyGame(const std::string& from, const std::string& to);

  static constexpr const char* kLockFileName = "Zelvik.lock";

 private:
  enum class Lock { kTaken, kBusy, kFailed };
  Lock TakeLock(const std::string& dir);
  void ReleaseLock();

  Outcome outcome_ = Outcome::kNoPlace;
  std::string path_;
  ReadStatus problem_ = ReadStatus::kOk;
  bool copied_ = false;
  int lock_fd_ = -1;
};

}  // namespace zelvik
