/*
 * Holds decoded sounds by id and hands out the current one's samples piece by piece, keeping a
 * read position that each Start resets to zero.
 */
#include "platform/qt/SoundFeeder.h"

#include <algorithm>
#include <utility>

namespace zelvik {

void SoundFeeder::Add(int id, std::vector<int16_t> samples) {
  const auto found = sounds_.find(id);
  // Replacing the vector would leave current_ reading samples that are being swapped out, so
  // playing that id stops first.
  if (found != sounds_.end() && current_ == &found->second) current_ = nullptr;
  sounds_[id] = std::move(samples);
}

void SoundFeeder::Start(int id) {
  const auto found = sounds_.find(id);
  if (found == sounds_.end()) return;
  current_ = &found->second;
  position_ = 0;
}

size_t SoundFeeder::Read(std::span<int16_t> out) {
  if (current_ == nullptr) return 0;
  const size_t count = std::min(out.size(), current_->size() - position_);
  std::copy_n(current_->begin() + static_cast<std::ptrdiff_t>(position_), count, out.begin());
  position_ += count;
  // At the end current_ is cleared, so the next Read returns 0 and Playing turns false.
  if (position_ == current_->size()) current_ = nullptr;
  return count;
}

}  // namespace zelvik
