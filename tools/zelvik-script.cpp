// zelvik-script: plays the game headless from a script, for scenario tests and tools.
//
//   zelvik-script [--dir DIR] [--screen WIDTHxHEIGHT] [--seed N] [--check] [SCRIPT]
//
// The game's directory is chosen as the desktop program chooses it, from DIR (by default the
// driver's own directory), and locked for the run: a second program on the same game fails.

#include <fstream>
#include <iostream>
#include <string>

#include "ScriptRunner.h"
#include "state/GameDirectory.h"
#include "view/StartNotice.h"

namespace {

// Exit codes beyond the runner's own (0..3).
constexpr int kGameAlreadyOpenExit = 4;
constexpr int kNoPlaceExit = 5;

int Usage(const std::string& problem) {
  std::cerr << "zelvik-script: " << problem << "\n"
            << "usage: zelvik-script [--dir DIR] [--screen WIDTHxHEIGHT] [--seed N] [--check] "
               "[SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  zelvik::ScriptOptions options;
  std::string script_path;
  bool dir_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--dir") {
      if (!value(&options.dir)) return Usage("--dir needs a directory");
      dir_given = true;
    } else if (arg == "--screen") {
      int w = 0, h = 0;
      char x = 0;
      if (!value(&text) || std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' ||
          w <= 0 || h <= 0 || w > 100000 || h > 100000) {
        return Usage("--screen takes WIDTHxHEIGHT in pixels");
      }
      options.screen = {w, h};
    } else if (arg == "--seed") {
      if (!value(&text)) return Usage("--seed needs a number");
      try {
        options.seed = std::stoull(text);
      } catch (...) {
        return Usage("--seed needs a number");
      }
    } else if (arg == "--check") {
      options.check = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return Usage("unknown option " + arg);
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return Usage("only one script");
    }
  }

  std::ifstream script_file;
  if (!script_path.empty() && script_path != "-") {
    script_file.open(script_path);
    if (!script_file) return Usage("cannot read " + script_path);
  }

  zelvik::GameDirectory::Places places = zelvik::GameDirectory::ProgramPlaces();
  if (dir_given) places.preferred = options.dir;
  const zelvik::GameDirectory game_dir(places);
  switch (game_dir.outcome()) {
    case zelvik::GameDirectory::Outcome::kAlreadyOpen:
      std::cerr << "zelvik-script: the game in " << game_dir.path()
                << " is already open in another program\n";
      return kGameAlreadyOpenExit;
    case zelvik::GameDirectory::Outcome::kNoPlace:
      std::cerr << "zelvik-script: no directory can keep the game (" << places.preferred
                << " cannot be used, nor " << places.user << ")\n";
      return kNoPlaceExit;
    case zelvik::GameDirectory::Outcome::kReady:
      break;
  }
  options.dir = game_dir.path();
  options.start_notice = zelvik::StartNoticeFor(game_dir.problem());

  zelvik::ScriptRunner runner(options, std::cout);
  return runner.Run(script_file.is_open() ? script_file : std::cin);
}
