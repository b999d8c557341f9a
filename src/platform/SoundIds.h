// The ids of the program's built-in sounds, as Platform::PlaySound takes them.
#pragma once

namespace zelvik {

inline constexpr int kSoundDiceRoll = 27;
inline constexpr int kSoundDoubles = 28;
inline constexpr int kSoundClick = 29;
inline constexpr int kSoundTune = 30;  // a new game set up, the window created, Dark's win

}  // namespace zelvik
