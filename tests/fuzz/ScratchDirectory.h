// A scratch directory for a whole fuzzing run, in memory where the system offers one (every
// input is files written and read), removed at exit.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zelvik {

inline std::string& ScratchPath() {
  static std::string path;
  return path;
}

inline void RemoveScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchPath(), ignored);
}

// The directory, made on the first call under a name that starts with `prefix`.
inline const std::string& ScratchDirectory(const char* prefix) {
  std::string& scratch = ScratchPath();
  if (scratch.empty()) {
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string name = std::string(base) + "/" + prefix + "-XXXXXX";
      if (::mkdtemp(name.data()) == nullptr) continue;
      scratch = name;
      std::atexit(RemoveScratchDirectory);
      break;
    }
    if (scratch.empty()) std::abort();
  }
  return scratch;
}

}  // namespace zelvik
