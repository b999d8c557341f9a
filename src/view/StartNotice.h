// What the player is told at start when the saved game could not be used where it was.
#pragma once

#include <string>

#include "state/FileAccess.h"
#include "view/Feedback.h"

namespace zelvik {

// The sentence for a saved game left behind because of `problem`; empty for none.
inline std::string StartNoticeFor(ReadStatus problem) {
  switch (problem) {
    case ReadStatus::kUnreadable:
      return kSavedGameUnreadable;
    case ReadStatus::kNotRegular:
      return kSavedGameNotAFile;
    case ReadStatus::kTooLarge:
      return kSavedGameTooLarge;
    case ReadStatus::kOk:
    case ReadStatus::kMissing:
      break;
  }
  return "";
}

}  // namespace zelvik
