// The sound output's one voice and the decoding of the built-in sounds: a new sound replaces the
// old one from the next sample on (no mixing, no queueing), and every sound is decoded into the
// played format at its own length.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/SoundFeeder.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/qt/WaveDecoder.h"

namespace zelvik {
namespace {

// Builds count samples counting up by one from first, so Ramp(1000, 100) gives 1000 to 1099 and
// the two test sounds never share a value.
std::vector<int16_t> Ramp(int16_t first, int count) {
  std::vector<int16_t> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<int16_t>(first + i));
  return samples;
}

// Takes a by value so the caller's vector is untouched and the appended copy can be returned
// directly.
std::vector<int16_t> Concat(std::vector<int16_t> a, const std::vector<int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Steps: a positive number starts that sound, a negative one reads that many samples.
struct FeederCase {
  const char* name;
  std::vector<int> steps;
  // Every sample the reads returned, in order, across all steps of the case.
  std::vector<int16_t> heard;
};

TEST(SoundFeederTest, NewSoundCutsTheOldOneAtTheNextSample) {
  const std::vector<int16_t> long_sound = Ramp(1000, 100);  // id 1
  const std::vector<int16_t> short_sound = Ramp(-50, 20);   // id 2
  // Copies the half-open range [from, to) of a sound, so part(s, 0, 30) is its first 30 samples.
  auto part = [](const std::vector<int16_t>& s, int from, int to) {
    return std::vector<int16_t>(s.begin() + from, s.begin() + to);
  };
  // In the first case 150 samples are asked for but only 100 are expected, so Read must return
  // fewer than asked when the sound ends and none in silence.
  const FeederCase cases[] = {
      {"a sound plays whole, then silence", {1, -150, -10}, long_sound},
      {"cut mid-way: the rest of the old one is gone",
       {1, -30, 2, -200},
       Concat(part(long_sound, 0, 30), short_sound)},
      {"cut between two reads of one block",
       {1, -7, 2, -3, 1, -5},
       Concat(Concat(part(long_sound, 0, 7), part(short_sound, 0, 3)), part(long_sound, 0, 5))},
      {"the same sound again starts over",
       {2, -12, 2, -40},
       Concat(part(short_sound, 0, 12), short_sound)},
      {"an unknown id leaves the sound playing", {1, -10, 9, -5}, part(long_sound, 0, 15)},
      {"a cut after the end plays the new one whole",
       {2, -30, 1, -100},
       Concat(short_sound, long_sound)},
  };
  for (const FeederCase& c : cases) {
    // A fresh feeder for each case keeps one case's playing sound from leaking into the next; ids
    // 1 and 2 are the only ones added.
    SoundFeeder feeder;
    feeder.Add(1, long_sound);
    feeder.Add(2, short_sound);
    std::vector<int16_t> heard;
    for (int step : c.steps) {
      if (step > 0) {
        feeder.Start(step);
        continue;
      }
      // 12345 lies outside both ramps (1000 to 1099 and -50 to -31), so any slot Read touches
      // beyond its returned count shows up.
      std::vector<int16_t> block(static_cast<size_t>(-step), 12345);
      const size_t count = feeder.Read(block);
      for (size_t i = count; i < block.size(); ++i) {
        ASSERT_EQ(block[i], 12345) << c.name << ": written past the samples returned";
      }
      // Only the returned count is kept, so silence adds nothing to heard.
      heard.insert(heard.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    EXPECT_EQ(heard, c.heard) << c.name;
  }
}

// Builds a minimal PCM wave in memory: the RIFF header, a 16-byte fmt chunk, then the data chunk;
// the format tag lands at byte 20 and the data size at byte 40.
std::string Wave(int channels, int rate, int bits, const std::string& samples) {
  auto le = [](uint32_t v, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  // Bytes per frame; for 16-bit stereo, 2 * 16 / 8 = 4.
  const int block = channels * bits / 8;
  const std::string format =
      le(1, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2);
  const std::string body = "WAVEfmt " + le(16, 4) + format + "data" +
                           le(static_cast<uint32_t>(samples.size()), 4) + samples;
  return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(WaveDecoderTest, DecodesToMonoSixteenBitAtThePlayedRate) {
  struct Case {
    const char* name;
    std::string image;
    int rate;
    std::vector<int16_t> samples;
  };
  // Two stereo frames: 16 and 48 average to 32, and -16 and -48 to -32.
  const std::string stereo16 = std::string("\x10\x00\x30\x00\xF0\xFF\xD0\xFF", 8);
  const std::string wrong_format = [] {
    std::string w = Wave(1, 8000, 8, "\x81\x83");
    w[20] = 2;  // compressed, not PCM
    return w;
  }();
  const std::string overlong = [] {
    std::string w = Wave(1, 8000, 8, "\x81\x83");
    // Only 2 data bytes follow, so 100 points past the end of the image.
    w[40] = 100;  // the data chunk claims more than there is
    return w;
  }();
  // 0x81 is 129; minus 128 gives 1, times 256 gives 256, and 0x83 gives 768, with three steps of
  // 128 between them at four times the rate.
  const Case cases[] = {
      // 8-bit samples are unsigned around 128; four times the rate interpolates in between.
      {"8-bit, rate times four", Wave(1, 11025, 8, "\x81\x83"), 44100, {256, 384, 512, 640, 768}},
      {"16-bit stereo mixed down", Wave(2, 44100, 16, stereo16), 44100, {32, -32}},
      {"rate halved", Wave(1, 88200, 8, "\x80\x81\x82\x83\x84"), 44100, {0, 512, 1024}},
      {"not PCM", wrong_format, 44100, {}},
      {"data past the end", overlong, 44100, {}},
      {"cut short", Wave(1, 11025, 8, "\x81\x83").substr(0, 30), 44100, {}},
      {"not a wave", "RIFF0000AVI LIST", 44100, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeWave(c.image, c.rate), c.samples) << c.name;
  }
}

// Expected lengths in seconds, each matched to within 2 ms of samples divided by the played rate.
TEST(WaveDecoderTest, BuiltInSoundsLastTheirLengths) {
  const std::pair<int, double> lengths[] = {{27, 1.12}, {28, 0.66}, {29, 0.11}, {30, 2.15}};
  for (const auto& [id, seconds] : lengths) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << id;
    const QByteArray bytes = file.readAll();
    const std::vector<int16_t> samples =
        DecodeWave(std::string_view(bytes.constData(), bytes.size()), SoundPlayer::kRate);
    EXPECT_NEAR(static_cast<double>(samples.size()) / SoundPlayer::kRate, seconds, 0.002) << id;
  }
}

}  // namespace
}  // namespace zelvik
