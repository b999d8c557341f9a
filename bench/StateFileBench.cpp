// How long the state file's whole-file rewrites take for the operations that write most.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"

namespace {

using zelvik::bench::ScratchDir;

void BM_NewGame(benchmark::State& state) {
  const std::string dir = ScratchDir();
  zelvik::HeadlessPlatform platform(dir);
  zelvik::BoardWindow board(platform);
  board.Create();
  // Each iteration clicks Reset on the same board, so the time includes the new game's state-file
  // writes.
  for (auto _ : state) board.Click("Reset");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

void BM_RestoreGame(benchmark::State& state) {
  const std::string dir = ScratchDir();
  zelvik::HeadlessPlatform platform(dir);
  zelvik::BoardWindow board(platform);
  board.Create();
  // The game is restored again and again from the state the board created.
  for (auto _ : state) board.ctx().setup->RestoreGame();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RestoreGame)->Unit(benchmark::kMillisecond);

void BM_FindStoneSection(benchmark::State& state) {
  const std::string dir = ScratchDir();
  zelvik::HeadlessPlatform platform(dir);
  zelvik::BoardWindow board(platform);
  board.Create();
  int stone = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.ctx().store.FindStoneSection(stone));
    // Cycles through stones 1 to 30; 30 % 30 + 1 wraps back to 1.
    stone = stone % 30 + 1;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FindStoneSection);

}  // namespace
