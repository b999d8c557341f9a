// Fuzz target: a whole restore from any bytes, then plays taken back. The input is the state
// file, and after the first NUL byte a snapshot text put at several play numbers below it.
// The board window restores the game, BACK is clicked three times and the clock runs on; the
// sanitizers watch every step.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "ScratchDirectory.h"
#include "ScriptRunner.h"

namespace {

const std::string& Directory() { return zelvik::ScratchDirectory("zelvik-fuzz-restore"); }

void Write(const std::string& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const std::string& dir = Directory();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view state = input.substr(0, split);

  std::error_code ignored;
  fs::remove_all(dir + "/Moves", ignored);
  Write(dir + "/Zelvik.ini", state);
  if (split != std::string_view::npos) {
    fs::create_directory(dir + "/Moves", ignored);
    for (const char* play : {"1", "2", "3", "5", "8", "12"}) {
      Write(dir + "/Moves/" + play, input.substr(split + 1));
    }
  }

  zelvik::ScriptOptions options;
  options.dir = dir;
  std::ostringstream transcript;
  zelvik::ScriptRunner runner(options, transcript);
  std::istringstream script("start\nclick Undo\nwait 2500\nclick Undo\nclick Undo\nwait 9000\n");
  runner.Run(script);
  return 0;
}
