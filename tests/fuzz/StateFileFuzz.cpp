// Fuzz target: any bytes as the state file. Reading it, and every question the game asks of
// it, must neither crash nor misbehave under the sanitizers.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/BoardInvariants.h"
#include "state/StateStore.h"

namespace {

// A scratch directory for the whole run, in memory where the system offers one (every input
// is files written and read), removed at exit.
std::string scratch;

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

const std::string& Directory() {
  if (scratch.empty()) {
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string name = std::string(base) + "/zelvik-fuzz-state-XXXXXX";
      if (::mkdtemp(name.data()) == nullptr) continue;
      scratch = name;
      std::atexit(RemoveScratch);
      break;
    }
    if (scratch.empty()) ::abort();
  }
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvik;
  const std::string& dir = Directory();
  std::ofstream(dir + "/Zelvik.ini", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const StateStore store(dir);
  long long sum = store.GetCurrentPlayer() + store.GetMoveCount() + store.GetPlayNumber();
  for (int die = 1; die <= 4; ++die) sum += store.GetDie(die);
  for (int section = 1; section <= kSections; ++section) {
    sum += store.GetStackHeight(section) + store.GetTopStone(section) +
           store.GetStoneBelowTop(section);
    for (int level = 1; level <= kMaxLevel; ++level) sum += store.GetStoneAt(section, level);
  }
  for (int stone = 1; stone <= kStones; ++stone) {
    sum += store.GetStackLevel(stone) + store.FindStoneSection(stone) + store.IsOnBar(stone);
  }
  sum += store.FirstFreeBarSlot();
  sum += static_cast<long long>(CheckBoardInvariants(store).size());
  return sum == 0x7fffffffffffffffLL ? 1 : 0;  // keeps the reads from being optimised away
}
