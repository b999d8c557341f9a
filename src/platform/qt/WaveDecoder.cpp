/*
 * Walks a RIFF image's chunks, takes the PCM format from the "fmt " chunk and the samples from the
 * "data" chunk, and then builds each output sample by interpolating the two input frames around
 * its position. Channels are averaged into one value per frame. Any malformed or unsupported image
 * yields an empty vector.
 */
#include "platform/qt/WaveDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zelvik {
namespace {

// Assembles a little-endian unsigned value of `width` bytes, starting from the highest byte.
// Callers keep at + width within `bytes`.
uint32_t ReadLittle(std::string_view bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

struct Format {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// One frame's channels averaged, scaled to the signed 16-bit range.
double FrameValue(std::string_view data, size_t frame, const Format& format) {
  const size_t sample_bytes = static_cast<size_t>(format.bits / 8);
  const size_t at = frame * sample_bytes * static_cast<size_t>(format.channels);
  double sum = 0;
  for (int c = 0; c < format.channels; ++c) {
    const size_t pos = at + static_cast<size_t>(c) * sample_bytes;
    if (format.bits == 8) {
      // 8-bit PCM is unsigned and centred on 128, so subtracting 128 and multiplying by 256 maps
      // 0..255 onto -32768..32512.
      sum += (static_cast<int>(static_cast<unsigned char>(data[pos])) - 128) * 256.0;
    } else {
      sum += static_cast<int16_t>(ReadLittle(data, pos, 2));
    }
  }
  // A stereo frame of 1000 and -200 gives 400.
  return sum / format.channels;
}

}  // namespace

std::vector<int16_t> DecodeWave(std::string_view bytes, int rate) {
  if (rate <= 0 || bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" ||
      bytes.substr(8, 4) != "WAVE") {
    return {};
  }
  Format format;
  std::string_view data;
  bool have_format = false;
  bool have_data = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = ReadLittle(bytes, at + 4, 4);
    // Compared with what is left after the 8-byte header rather than against at + 8 + size, so a
    // huge size cannot overflow the sum.
    if (size > bytes.size() - at - 8) return {};
    const std::string_view body = bytes.substr(at + 8, size);
    if (id == "fmt ") {
      // Format tag 1 is plain PCM. Channels sit at offset 2, the rate at 4 and bits per sample at
      // 14.
      if (size < 16 || ReadLittle(body, 0, 2) != 1) return {};  // PCM only
      format.channels = static_cast<int>(ReadLittle(body, 2, 2));
      format.rate = static_cast<int>(ReadLittle(body, 4, 4));
      format.bits = static_cast<int>(ReadLittle(body, 14, 2));
      have_format = true;
    } else if (id == "data") {
      data = body;
      have_data = true;
    }
    // A later "fmt " or "data" chunk replaces an earlier one. If padding runs past the end, the
    // loop simply stops.
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  if (!have_format || !have_data || format.channels < 1 || format.rate <= 0 ||
      (format.bits != 8 && format.bits != 16)) {
    return {};
  }
  // Any trailing partial frame is ignored. A 16-bit stereo frame is 4 bytes.
  const size_t frames = data.size() / (static_cast<size_t>(format.bits / 8 * format.channels));
  if (frames == 0) return {};

  // Output sample i lies at input position i * step; it interpolates the two frames around it.
  const double step = static_cast<double>(format.rate) / rate;
  // With 22050 Hz input at rate 44100, step is 0.5. For 100 frames this gives floor(99 / 0.5) + 1
  // = 199 samples, the last one exactly on frame 99, so no position passes the last frame.
  const auto count = static_cast<size_t>(std::floor((frames - 1) / step)) + 1;
  std::vector<int16_t> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto left = static_cast<size_t>(position);
    // On the last frame, right equals left and weight is 0.
    const size_t right = std::min(left + 1, frames - 1);
    const double weight = position - static_cast<double>(left);
    const double value =
        FrameValue(data, left, format) * (1 - weight) + FrameValue(data, right, format) * weight;
    // Rounds to the nearest integer and clamps to the 16-bit range before narrowing.
    out.push_back(static_cast<int16_t>(std::clamp(std::lround(value), -32768L, 32767L)));
  }
  return out;
}

}  // namespace zelvik
