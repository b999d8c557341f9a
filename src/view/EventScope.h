// One handled event: a click, a drag step, a drop, a timer firing.
//
// The core's entry points hold one while they run; when it ends, control goes back to an event
// loop and the state file is committed, so that the file on disk always holds the game as it
// stood between two events, never in the middle of one.
#pragma once

#include <exception>

#include "view/GameContext.h"

namespace zelvik {

class EventScope {
 public:
  explicit EventScope(GameContext& ctx) : ctx_(ctx), unwinding_(std::uncaught_exceptions()) {}
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
  // Commits, except while an exception leaves the event: that event has not ended.
  ~EventScope() noexcept(false);

 private:
  GameContext& ctx_;
  int unwinding_;
};

}  // namespace zelvik
