// Kills the headless driver at random instants while it plays seeded demonstration games, and
// checks what each kill leaves on disk:
//   - the state file parses, and is one the same game played straight through committed at an
//     event boundary (or there is none yet, when the kill came before the first commit);
//   - every board invariant holds in it;
//   - the game resumed from it goes on to a winner.
//
//   zelvik_kill_campaign DRIVER WORK_DIR [KILLS [FIRST_SEED]]
//
// DRIVER is the zelvik-script executable; each kill plays in a fresh directory under WORK_DIR.
// Prints one line per failure and a summary; exits 1 when any kill broke the game.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"
#include "state/BoardInvariants.h"
#include "state/FileAccess.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGames = 5;                                  // distinct seeded games, played in turn
constexpr std::int64_t kGameLengthMs = 4LL * 3600 * 1000;  // ample for any game

std::string Script(std::uint64_t seed) {
  std::string script = "start\n";
  if (seed % 2 == 1) script += "click Hit\n";
  return script + "click Demo\nwait " + std::to_string(kGameLengthMs) + "\n";
}

// Every text the game commits when played straight through, in process, with no disk.
std::set<std::string> StraightCommits(std::uint64_t seed, const std::string& dir) {
  std::set<std::string> texts;
  zelvik::HeadlessPlatform platform(dir, {1024, 768}, seed);
  zelvik::BoardWindow board(platform);
  board.ctx().store.SetCommitSink([&texts](const std::string& text) {
    texts.insert(text);
    return true;
  });
  board.Create();
  if (seed % 2 == 1) board.Click("Hit");
  board.Click("Demo");
  platform.RunFor(kGameLengthMs);
  if (!board.ctx().flags.GameOver) std::cerr << "game " << seed << " has no winner\n";
  return texts;
}

// Starts the driver on `dir`; returns its process id.
pid_t StartDriver(const std::string& driver, const std::string& dir, const std::string& script,
                  std::uint64_t seed) {
  const std::string seed_text = std::to_string(seed);
  std::vector<std::string> args = {driver, "--dir", dir, "--seed", seed_text, script};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, driver.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// The game resumed from the directory goes on to a winner; empty when it does.
std::string Resume(const std::string& dir, std::uint64_t seed) {
  zelvik::HeadlessPlatform platform(dir, {1024, 768}, seed + 1000);
  zelvik::BoardWindow board(platform);
  board.Create();
  std::string error = zelvik::CheckBoardInvariants(board.ctx().store);
  if (!error.empty()) return "after restore: " + error;
  board.Click("Demo");
  platform.RunFor(kGameLengthMs);
  error = zelvik::CheckBoardInvariants(board.ctx().store);
  if (!error.empty()) return "at the end: " + error;
  if (!board.ctx().flags.GameOver) return "the resumed game never ends";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 3) {
    std::cerr << "usage: zelvik_kill_campaign DRIVER WORK_DIR [KILLS [FIRST_SEED]]\n";
    return 2;
  }
  const std::string driver = argv[1];
  const fs::path work = argv[2];
  const int kills = argc > 3 ? std::atoi(argv[3]) : 30;
  const std::uint64_t first_seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  fs::remove_all(work);
  fs::create_directories(work);

  // Each game: its commits played straight, its script, and how long the driver takes for it.
  struct Game {
    std::set<std::string> commits;
    std::string script;
    std::int64_t micros = 0;
  };
  std::map<std::uint64_t, Game> games;
  for (int g = 0; g < kGames && g < kills; ++g) {
    const std::uint64_t seed = first_seed + static_cast<std::uint64_t>(g);
    Game& game = games[seed];
    const fs::path dir = work / ("straight-" + std::to_string(seed));
    fs::create_directories(dir);
    game.commits = StraightCommits(seed, dir.string());
    game.script = (work / ("game-" + std::to_string(seed) + ".zs")).string();
    std::ofstream(game.script) << Script(seed);
    // One whole run of the driver, timed: the kills fall anywhere inside it.
    const fs::path timed = work / ("timed-" + std::to_string(seed));
    fs::create_directories(timed);
    const Clock::time_point start = Clock::now();
    const pid_t pid = StartDriver(driver, timed.string(), game.script, seed);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::cerr << "the driver does not play game " << seed << " through\n";
      return 2;
    }
    game.micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    const std::string final_text = zelvik::ReadGameFile((timed / "Zelvik.ini").string()).text;
    if (game.commits.count(final_text) == 0) {
      std::cerr << "the driver's game " << seed << " differs from the game played in process\n";
      return 2;
    }
  }

  std::mt19937_64 random(first_seed * 0x9E3779B97F4A7C15ULL);
  int broken = 0, before_first_commit = 0, finished = 0;
  std::map<std::string, int> failures;
  // A kill that comes after the driver has finished is not counted: it is tried again.
  for (int k = 0, attempt = 0; k < kills && attempt < 4 * kills; ++attempt) {
    const std::uint64_t seed = first_seed + static_cast<std::uint64_t>(attempt % kGames);
    const Game& game = games.at(seed);
    const fs::path dir = work / ("kill-" + std::to_string(k));
    fs::create_directories(dir);
    // Anywhere in the game, its start included; the last tenth is mostly the winner's wait.
    const std::int64_t delay =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(game.micros * 9 / 10 + 1));
    const pid_t pid = StartDriver(driver, dir.string(), game.script, seed);
    if (pid < 0) {
      std::cerr << "cannot start the driver\n";
      return 2;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
      ++finished;
      fs::remove_all(dir);
      continue;
    }
    ++k;

    const zelvik::FileText file = zelvik::ReadGameFile((dir / "Zelvik.ini").string());
    std::string failure;
    if (file.status == zelvik::ReadStatus::kMissing) {
      ++before_first_commit;
    } else if (file.status != zelvik::ReadStatus::kOk) {
      failure = "the state file cannot be read";
    } else if (game.commits.count(file.text) == 0) {
      failure = "the file is no state the straight game committed";
    } else {
      const zelvik::StateStore store(dir.string());
      failure = zelvik::CheckBoardInvariants(store);
      if (!failure.empty()) failure = "invariant: " + failure;
    }
    if (failure.empty()) failure = Resume(dir.string(), seed);
    if (!failure.empty()) {
      ++broken;
      ++failures[failure];
      std::cout << "kill " << k << " (game " << seed << ", " << delay << " us): " << failure
                << "\n";
    } else {
      fs::remove_all(dir);
    }
  }
  std::cout << kills << " kills: " << broken << " broken, " << before_first_commit
            << " before the first commit (" << finished
            << " more came after the driver had finished, and were tried again)\n";
  return broken == 0 ? 0 : 1;
}
