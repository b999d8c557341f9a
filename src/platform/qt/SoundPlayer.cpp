#include "platform/qt/SoundPlayer.h"

#include <fcntl.h>
#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/qt/WaveDecoder.h"

namespace zelvik {
namespace {

Q_LOGGING_CATEGORY(lcSound, "zelvik.sound", QtInfoMsg)

// How far ahead of the loudspeaker the stream is kept filled: how long the sound thread may be
// kept from running before the sound breaks up. A new sound does not wait behind it (see Cut);
// the server sizes its own latency from it (about a quarter of it).
constexpr pa_usec_t kBufferUsec = 50 * 1000;
// The silence before a sound that cuts in (see Cut).
constexpr pa_usec_t kLeadUsec = 5 * 1000;
// How long the server may stay away before the next attempt to reach it.
constexpr pa_usec_t kRetryUsec = 3 * 1000 * 1000;
// A sound asked for while the server could not be reached is played when it is reached, if it
// was asked for no longer ago than this; an older one would be heard out of place.
constexpr auto kStale = std::chrono::seconds(1);

const pa_sample_spec kSpec = {PA_SAMPLE_S16LE, SoundPlayer::kRate, 1};

}  // namespace

SoundPlayer::SoundPlayer(int first_id, int last_id) {
  for (int id = first_id; id <= last_id; ++id) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(id));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    ids_.insert(id);
    waves_[id].assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) < 0) return;
  loop_ = pa_threaded_mainloop_new();
  if (loop_ == nullptr) return;
  pa_threaded_mainloop_set_name(loop_, "zelvik-sound");
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  wake_event_ = api->io_new(api, wake_[0], PA_IO_EVENT_INPUT, &SoundPlayer::OnRequest, this);
  // Decoding and reaching the server (looking it up, even starting it) take a while: not on the
  // caller's thread.
  pa_mainloop_api_once(api, &SoundPlayer::Begin, this);
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }
}

SoundPlayer::~SoundPlayer() {
  if (loop_ != nullptr) {
    pa_threaded_mainloop_lock(loop_);
    Drop("", false);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    api->io_free(wake_event_);
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

void SoundPlayer::Play(int id) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  qCDebug(lcSound, "sound %d requested at %.3f", id,
          std::chrono::duration<double, std::milli>(now).count());
  if (!Has(id) || loop_ == nullptr) return;
  {
    const std::lock_guard<std::mutex> lock(requests_mutex_);
    requests_.emplace_back(id, Clock::now());
  }
  // A full pipe already holds a wake-up that has not been taken: nothing is lost.
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wake_[1], &byte, 1);
}

void SoundPlayer::OnRequest(pa_mainloop_api* /*api*/, pa_io_event* /*event*/, int fd,
                            pa_io_event_flags_t /*flags*/, void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  std::vector<std::pair<int, Clock::time_point>> requests;
  {
    const std::lock_guard<std::mutex> lock(player->requests_mutex_);
    requests.swap(player->requests_);
  }
  if (requests.empty()) return;
  // Each one cuts off the one before; only the last can still be heard.
  player->feeder_.Start(requests.back().first);
  player->requested_ = requests.back().second;
  if (player->ready_) player->Cut();
}

void SoundPlayer::Begin(pa_mainloop_api* api, void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  for (const auto& [id, wave] : player->waves_) player->feeder_.Add(id, DecodeWave(wave, kRate));
  player->waves_.clear();
  Connect(api, self);
}

void SoundPlayer::Connect(pa_mainloop_api* api, void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zelvik");
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  player->context_ = pa_context_new_with_proplist(api, "Zelvik", properties);
  pa_proplist_free(properties);
  if (player->context_ == nullptr) {
    player->Drop("no sound server connection could be made", true);
    return;
  }
  pa_context_set_state_callback(player->context_, &SoundPlayer::OnContextState, player);
  // A connection refused at once may already have been dropped by the state callback.
  if (pa_context_connect(player->context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 &&
      player->context_ != nullptr) {
    player->Drop(pa_strerror(pa_context_errno(player->context_)), true);
  }
}

void SoundPlayer::OnContextState(pa_context* context, void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      player->OpenStream();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      player->Drop(pa_strerror(pa_context_errno(context)), true);
      break;
    default:
      break;
  }
}

void SoundPlayer::OpenStream() {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  stream_ = pa_stream_new_with_proplist(context_, "Zelvik sounds", &kSpec, nullptr, properties);
  pa_proplist_free(properties);
  if (stream_ == nullptr) {
    Drop(pa_strerror(pa_context_errno(context_)), true);
    return;
  }
  pa_stream_set_state_callback(stream_, &SoundPlayer::OnStreamState, this);
  pa_stream_set_write_callback(stream_, &SoundPlayer::OnWritable, this);
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &kSpec));
  buffer.prebuf = static_cast<uint32_t>(-1);
  buffer.minreq = static_cast<uint32_t>(-1);
  buffer.fragsize = static_cast<uint32_t>(-1);
  if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                 nullptr) < 0) {
    Drop(pa_strerror(pa_context_errno(context_)), true);
  }
}

void SoundPlayer::OnStreamState(pa_stream* stream, void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
      const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(stream);
      player->cut_bytes_ = std::max<size_t>(buffer->tlength, pa_usec_to_bytes(kBufferUsec, &kSpec));
      player->ready_ = true;
      qCDebug(lcSound, "sound output ready: %u Hz, buffer %u bytes, device %s", kSpec.rate,
              buffer->tlength, pa_stream_get_device_name(stream));
      if (Clock::now() - player->requested_ > kStale) player->feeder_.Stop();
      if (player->feeder_.Playing()) player->Cut();
      break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
      player->Drop(pa_strerror(pa_context_errno(pa_stream_get_context(stream))), true);
      break;
    default:
      break;
  }
}

void SoundPlayer::OnWritable(pa_stream* /*stream*/, size_t bytes, void* self) {
  static_cast<SoundPlayer*>(self)->Feed(bytes);
}

void SoundPlayer::Feed(size_t bytes) {
  if (!ready_ || !feeder_.Playing()) return;
  scratch_.resize(bytes / sizeof(int16_t));
  const size_t count = feeder_.Read(scratch_);
  if (count == 0) return;
  pa_stream_write(stream_, scratch_.data(), count * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE);
}

void SoundPlayer::Cut() {
  // Written at the server's read position, the new samples replace the old sound's from the
  // next one heard on; silence after a short remainder covers the rest of the old queue. A short
  // lead of silence comes first: a server that has already mixed the next moments (a sink that
  // cannot take back what it rendered) would otherwise swallow the new sound's first samples.
  const size_t lead = pa_usec_to_bytes(kLeadUsec, &kSpec) / sizeof(int16_t);
  scratch_.assign(lead + cut_bytes_ / sizeof(int16_t), 0);
  feeder_.Read(std::span(scratch_).subspan(lead));
  pa_stream_write(stream_, scratch_.data(), scratch_.size() * sizeof(int16_t), nullptr, 0,
                  PA_SEEK_RELATIVE_ON_READ);
}

void SoundPlayer::Drop(const std::string& why, bool retry) {
  ready_ = false;
  if (stream_ != nullptr) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (retry_ != nullptr) {
    api->time_free(retry_);
    retry_ = nullptr;
  }
  if (!retry) return;
  if (!reported_) {
    reported_ = true;
    std::fprintf(stderr, "Zelvik: no sound output (%s); the game plays on silently.\n",
                 why.c_str());
  }
  qCDebug(lcSound, "sound output lost: %s", why.c_str());
  timeval when;
  pa_timeval_add(pa_gettimeofday(&when), kRetryUsec);
  retry_ = api->time_new(api, &when, &SoundPlayer::OnRetry, this);
}

void SoundPlayer::OnRetry(pa_mainloop_api* api, pa_time_event* event, const timeval* /*when*/,
                          void* self) {
  auto* player = static_cast<SoundPlayer*>(self);
  api->time_free(event);
  player->retry_ = nullptr;
  Connect(api, self);
}

}  // namespace zelvik
