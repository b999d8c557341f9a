// What the benchmarks share: scratch directories and a position to plan from.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "state/BoardModel.h"
#include "view/GameContext.h"

namespace zelvik::bench {

// A new directory under `root` for one benchmark's game.
inline std::string ScratchDir(
    const std::string& root = std::filesystem::temp_directory_path().string()) {
  std::string pattern = root + "/zelvik-bench-XXXXXX";
  return mkdtemp(pattern.data());
}

// Memory-backed storage where the system offers it, so that file writes cost no disk.
inline std::string TmpfsRoot() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error)
             ? "/dev/shm"
             : std::filesystem::temp_directory_path().string();
}

// Light to move with 6 and 5 from the starting position: the pair planner's usual work.
inline void LightToMoveWithSixFive(GameContext& ctx) {
  ctx.store.Write(kCurrentPlayerSection, kPlayerKey, kLight);
  ctx.store.SetDie(1, 6);
  ctx.store.SetDie(2, 5);
}

}  // namespace zelvik::bench
