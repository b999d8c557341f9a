// Plays one sound a number of times at a fixed interval through the desktop program's sound
// player, for the sound test that records what comes out of the server.
//
// Usage: zelvik_sound_clicks [COUNT [INTERVAL_MS [ID]]]   (10 clicks, 300 ms apart by default)
// The player reaches the server in the background; the first request waits a second for it.
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/SoundIds.h"
#include "platform/qt/SoundPlayer.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 10;
  const int interval = argc > 2 ? std::atoi(argv[2]) : 300;
  const int id = argc > 3 ? std::atoi(argv[3]) : zelvik::kSoundClick;
  zelvik::SoundPlayer player(zelvik::kSoundDiceRoll, zelvik::kSoundTune);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(i * interval));
    player.Play(id);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(interval + 500));
  return 0;
}
