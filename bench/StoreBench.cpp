// The state store's figures, each printed as counters of one benchmark run:
//   BM_PersonDrop          the core's work for a person's drop, committing to an in-memory
//                          sink, against a store that writes nothing (medians and ratio);
//   BM_PersonDropOnDisk    the same drop committed to a real disk with fdatasync (p50, p99);
//   BM_PairPlan            one pair plan with scoring (p50, p99);
//   BM_DemoGamesOnTmpfs    demonstration games on the virtual clock, committed to tmpfs.
//
//   zelvik_bench --benchmark_filter='PersonDrop|PairPlan|DemoGamesOnTmpfs'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"
#include "state/FileAccess.h"

namespace {

using zelvik::bench::ScratchDir;
using zelvik::bench::TmpfsRoot;

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const size_t index = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

class DropBench {
 public:
  // A new game with Dark to move a 6-5: the person drops stone 17 from section 12 on section 6.
  explicit DropBench(const std::string& root)
      : dir_(ScratchDir(root)), platform_(dir_), board_(platform_) {
    board_.Create();
    zelvik::StateStore& s = store();
    s.Write(zelvik::kCurrentPlayerSection, zelvik::kPlayerKey, zelvik::kDark);
    s.Write(zelvik::kCurrentPlayerSection, zelvik::kPlayNumberKey, 1);
    s.SetDie(3, 6);
    s.SetDie(4, 5);
    position_ = s.file().Serialize();
  }
  ~DropBench() { std::filesystem::remove_all(dir_); }

  zelvik::StateStore& store() { return board_.ctx().store; }

  // Back to the position before the drop, committed, with the stone picked up and carried.
  void Prepare() {
    WritePosition();
    store().Reload();
    board_.ctx().setup->RestoreGame();
    store().Commit();
    const zelvik::Controls& c = board_.ctx().controls;
    const double W = c.window_width;
    const double H = c.window_height;
    const double w = W / 15;
    const double left = 5 * w + 0.525 * w;  // section 6
    const double top = (0.028 + 0.4) / 2 * H;
    const zelvik::Control& picture = c.Stone[17];
    board_.StoneMouseDown(17, zelvik::kLeftButton, kGrabX, kGrabY);
    board_.StoneMouseMove(17, zelvik::kLeftButton, kGrabX + left - picture.left,
                          kGrabY + top - picture.top);
  }
  // The drop itself, one event; returns its time in microseconds.
  double Drop() {
    const Clock::time_point start = Clock::now();
    board_.StoneMouseUp(17, zelvik::kLeftButton, kGrabX, kGrabY);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (store().GetStackHeight(6) != 1) std::abort();  // the drop must have moved the stone
    return micros;
  }

 private:
  static constexpr double kGrabX = 300;
  static constexpr double kGrabY = 270;
  void WritePosition() { zelvik::ReplaceGameFile(dir_ + "/Zelvik.ini", position_, false); }

  std::string dir_;
  std::string position_;
  zelvik::HeadlessPlatform platform_;
  zelvik::BoardWindow board_;
};

void BM_PersonDrop(benchmark::State& state) {
  // Side by side, drop by drop: a store committing to memory and one that writes nothing.
  DropBench memory(TmpfsRoot());
  DropBench nothing(TmpfsRoot());
  std::string sink;
  memory.store().SetCommitSink([&sink](const std::string& text) {
    sink = text;
    return true;
  });
  nothing.store().SetCommitSink({});
  std::vector<double> with_sink, without;
  for (auto _ : state) {
    for (int i = 0; i < 2000; ++i) {
      memory.Prepare();
      with_sink.push_back(memory.Drop());
      nothing.Prepare();
      without.push_back(nothing.Drop());
    }
  }
  const double a = Percentile(with_sink, 0.5);
  const double b = Percentile(without, 0.5);
  state.counters["median_us"] = a;
  state.counters["nowrite_median_us"] = b;
  state.counters["ratio"] = a / b;
}
BENCHMARK(BM_PersonDrop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PersonDropOnDisk(benchmark::State& state) {
  // A real disk: the temporary directory, not tmpfs.
  DropBench disk(std::filesystem::temp_directory_path().string());
  std::vector<double> samples;
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      disk.Prepare();
      samples.push_back(disk.Drop() / 1000);
    }
  }
  state.counters["p50_ms"] = Percentile(samples, 0.5);
  state.counters["p99_ms"] = Percentile(samples, 0.99);
}
BENCHMARK(BM_PersonDropOnDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PairPlan(benchmark::State& state) {
  // Listing, scoring and picking the pairs of a 6-5 from the starting position.
  const std::string dir = ScratchDir(TmpfsRoot());
  std::vector<double> samples;
  {
    zelvik::HeadlessPlatform platform(dir);
    zelvik::BoardWindow board(platform);
    board.Create();
    zelvik::GameContext& ctx = board.ctx();
    zelvik::bench::LightToMoveWithSixFive(ctx);
    for (auto _ : state) {
      for (int i = 0; i < 20000; ++i) {
        const Clock::time_point start = Clock::now();
        ctx.planner->ListPairCandidates();
        ctx.scoring->ScorePairMoves();
        benchmark::DoNotOptimize(ctx.planner->BestPairCandidate());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ctx.planner->ClearCandidates();
      }
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["p50_us"] = Percentile(samples, 0.5);
  state.counters["p99_us"] = Percentile(samples, 0.99);
}
BENCHMARK(BM_PairPlan)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DemoGamesOnTmpfs(benchmark::State& state) {
  // Seeded demonstration games to the winner, every commit flushed and renamed on tmpfs.
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();  // the scratch directory is the harness's, not the game's
    const std::string dir = ScratchDir(TmpfsRoot());
    state.ResumeTiming();
    {
      zelvik::HeadlessPlatform platform(dir, {1024, 768}, seed++);
      zelvik::BoardWindow board(platform);
      board.Create();
      board.Click("Demo");
      platform.RunFor(4LL * 60 * 60 * 1000);
      if (!board.ctx().flags.GameOver) std::abort();
    }
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());  // items per second: games per second
}
BENCHMARK(BM_DemoGamesOnTmpfs)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
