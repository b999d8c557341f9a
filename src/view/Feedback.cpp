#include "view/Feedback.h"

namespace zelvik {

void Feedback::PlaySound(int Index) { ctx_.platform.PlaySound(Index); }

void Feedback::ShowTimedMessage(const std::string& text) {
  // Committed before the timer is armed: a failed commit shows its own box first, and that box
  // must not take this one's timer.
  CommitChanges();
  ctx_.timers.Message->SetEnabled(true);
  ShowBox(text, kApplicationTitle);
}

void Feedback::ShowMessage(const std::string& prompt, const std::string& title) {
  CommitChanges();
  ShowBox(prompt, title);
}

void Feedback::ShowBox(const std::string& text, const std::string& title) {
  // The box waits in an event loop: the state is on disk as it stands (committed above).
  ctx_.platform.ShowMessageBox(text, title);
}

void Feedback::OnMessageTimer() {
  ctx_.platform.CloseMessageBox();
  ctx_.timers.Message->SetEnabled(false);
  ctx_.SetBusy(false);
  // One timer serves every box. A box opened while another was open (a timer's handler can
  // show one inside the first box's wait) would otherwise be left open for good, and the game
  // steps waiting behind it would never run: give the next box its own three seconds.
  if (ctx_.platform.OpenMessageBoxes() > 0) ctx_.timers.Message->SetEnabled(true);
}

void Feedback::CommitChanges() {
  if (ctx_.store.Commit()) {
    save_failure_told_ = false;
    return;
  }
  if (save_failure_told_) return;
  // Set before the box shows: the box commits again on its way, and must not tell twice.
  save_failure_told_ = true;
  ShowTimedMessage(kCannotSave);
}

void Feedback::LetEventsRun() {
  CommitChanges();
  ctx_.platform.ProcessPendingEvents();
}

}  // namespace zelvik
