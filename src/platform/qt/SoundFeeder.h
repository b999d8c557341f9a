// The one voice the sound output plays: the samples of the sound being played and how far it
// has got. A new sound cuts off the one playing at the next sample; sounds never mix and never
// queue. Not thread-safe: the caller serialises Start and Read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace zelvik {

class SoundFeeder {
 public:
  // Makes `samples` the sound played for `id`, replacing an earlier one.
  void Add(int id, std::vector<int16_t> samples);
  bool Has(int id) const { return sounds_.count(id) != 0; }

  // The sound `id` plays from its first sample on, in place of the rest of any sound still
  // playing (the same sound again starts over). An id with no sound changes nothing.
  void Start(int id);
  // Nothing more is played until the next Start.
  void Stop() { current_ = nullptr; }

  // Copies the next samples of the sound playing into `out`, as many as fit, and returns how
  // many were copied: fewer than `out` holds once the sound ends, 0 when nothing plays.
  size_t Read(std::span<int16_t> out);

  bool Playing() const { return current_ != nullptr; }

 private:
  std::map<int, std::vector<int16_t>> sounds_;
  const std::vector<int16_t>* current_ = nullptr;
  size_t position_ = 0;
};

}  // namespace zelvik
