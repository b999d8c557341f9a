/*
 * Commits the state file when an event ends, but not while an exception thrown during it is
 * unwinding.
 */
#include "view/EventScope.h"

#include "view/Feedback.h"

namespace zelvik {

EventScope::~EventScope() noexcept(false) {
  if (std::uncaught_exceptions() == unwinding_ && ctx_.feedback != nullptr) {
    ctx_.feedback->CommitChanges();
  }
}

}  // namespace zelvik
