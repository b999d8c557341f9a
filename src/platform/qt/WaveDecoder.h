// Decodes a wave file image (RIFF, uncompressed PCM) into the one format every sound is played
// in: mono, signed 16-bit samples at a given rate.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zelvik {

// The samples of the wave image `bytes`, mixed down to mono and resampled to `rate` (linear
// interpolation). Unsigned 8-bit and signed 16-bit PCM are understood; anything else, or an
// image whose chunks run past its end, gives no samples at all. Reads stay inside `bytes`.
std::vector<int16_t> DecodeWave(std::string_view bytes, int rate);

}  // namespace zelvik
