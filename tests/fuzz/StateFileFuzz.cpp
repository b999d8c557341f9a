// Fuzz target: any bytes as the state file. Reading it, and every question the game asks of
// it, must neither crash nor misbehave under the sanitizers.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchDirectory.h"
#include "state/BoardInvariants.h"
#include "state/StateStore.h"

namespace {

const std::string& Directory() { return zelvik::ScratchDirectory("zelvik-fuzz-state"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvik;
  const std::string& dir = Directory();
  std::ofstream(dir + "/Zelvik.ini", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // The questions the game asks of a file as it finds it (a restore rebuilds the stack
  // heights before anything reads a stack's top).
  const StateStore store(dir);
  long long sum = 0;
  auto add = [&sum](long long value) { sum += value; };
  add(store.GetCurrentPlayer());
  add(store.GetMoveCount());
  add(store.GetPlayNumber());
  for (int die = 1; die <= 4; ++die) add(store.GetDie(die));
  for (int section = 1; section <= kSections; ++section) {
    add(store.GetStackHeight(section));
    for (int level = 1; level <= 30; ++level) add(store.GetStoneAt(section, level));
  }
  for (int slot = 1; slot <= kBarSlots; ++slot) add(store.GetBarSlot(slot));
  for (int stone = 1; stone <= kStones; ++stone) {
    add(store.GetStackLevel(stone));
    add(store.FindStoneSection(stone));
    add(store.IsOnBar(stone));
  }
  add(store.FirstFreeBarSlot());
  add(static_cast<long long>(CheckBoardInvariants(store).size()));
  return sum == 0x7fffffffffffffffLL ? 1 : 0;  // keeps the reads from being optimised away
}
