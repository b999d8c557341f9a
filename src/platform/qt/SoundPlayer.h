// The program's four sounds, played from its built-in resources without waiting.
//
// One playback stream to the desktop's sound server (PulseAudio, or PipeWire through its
// PulseAudio service) stays open for the whole run and is fed the sounds' samples, decoded once
// at start. A new sound overwrites whatever of the old one is still queued, so it is heard at
// once and the old one stops there. The server is reached in the background: the first window
// never waits for it, and a request made before the stream is ready is played as soon as it is.
// Without a server, or when it goes away, the game plays on silently, says so once on standard
// error, and tries again every few seconds.
//
// Every request is logged (category "zelvik.sound", debug level, off unless enabled, e.g. with
// QT_LOGGING_RULES="zelvik.sound.debug=true") as "sound ID requested at MS", MS being the wall
// clock in milliseconds since 1970, so that a recording can be checked against the requests.
#pragma once

#include <pulse/mainloop-api.h>
#include <sys/time.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/SoundFeeder.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zelvik {

class SoundPlayer {
 public:
  // The format every sound is played in.
  static constexpr int kRate = 44100;  // mono, signed 16-bit samples

  // Loads every sound found at ":/sounds/<id>.wav" for the ids given, once, and starts decoding
  // them and reaching the sound server in the background.
  SoundPlayer(int first_id, int last_id);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the sound and returns at once; a sound still playing is cut off. An id with no
  // sound plays nothing and leaves a sound playing alone.
  void Play(int id);

  bool Has(int id) const { return ids_.count(id) != 0; }

 private:
  using Clock = std::chrono::steady_clock;

  // All below run on the sound server connection's own thread, or with its lock held. Play
  // never takes that lock (the thread may be busy reaching the server): it leaves the request
  // in requests_ and wakes the thread through a pipe.
  static void OnRequest(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags,
                        void* self);
  // Decodes the sounds, then connects.
  static void Begin(pa_mainloop_api* api, void* self);
  static void Connect(pa_mainloop_api* api, void* self);
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnWritable(pa_stream* stream, size_t bytes, void* self);
  static void OnRetry(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* self);
  void OpenStream();
  // Queues up to `bytes` of the sound playing behind what is queued already.
  void Feed(size_t bytes);
  // Replaces everything queued with the start of the sound playing, padded with silence.
  void Cut();
  // Closes the connection; without `retry` it stays closed (the player is going away).
  void Drop(const std::string& why, bool retry);

  std::set<int> ids_;                 // the sounds there are; fixed after construction
  std::map<int, std::string> waves_;  // their wave images, until the thread has decoded them
  std::mutex requests_mutex_;
  std::vector<std::pair<int, Clock::time_point>> requests_;  // not yet taken by the thread
  int wake_[2] = {-1, -1};                                   // the pipe's read and write ends
  pa_io_event* wake_event_ = nullptr;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* retry_ = nullptr;
  bool ready_ = false;           // the stream takes samples
  bool reported_ = false;        // the silence was reported on standard error
  size_t cut_bytes_ = 0;         // what a cut overwrites: the stream's target buffer
  Clock::time_point requested_;  // when the last sound was asked for
  SoundFeeder feeder_;
  std::vector<int16_t> scratch_;
};

}  // namespace zelvik
