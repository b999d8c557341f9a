/*
 * Builds the board window's subsystems around one shared GameContext, links each into that context
 * so they can call one another, and creates the timers that pace the game. Clicks, double-clicks
 * and mouse events arrive by control name or stone number and are routed to the subsystem that
 * handles them. Every entry point and every timer firing runs inside an EventScope on the context.
 * Create is guarded by a flag, so only its first call builds the window.
 */
#include "board/BoardWindow.h"

#include <functional>
#include <utility>

#include "view/EventScope.h"

namespace zelvik {

// ctx_ is declared first, so it is built before every subsystem that takes it; the subsystems' own
// pointers in ctx_ are only set afterwards, so their constructors cannot use them.
BoardWindow::BoardWindow(Platform& platform)
    : ctx_(platform, platform.ProgramDirectory()),
      layout_(ctx_),
      feedback_(ctx_),
      setup_(ctx_),
      turns_(ctx_),
      no_moves_(ctx_),
      rules_(ctx_),
      mover_(ctx_),
      dragging_(ctx_),
      markers_(ctx_),
      planner_(ctx_),
      scoring_(ctx_),
      auto_play_(ctx_),
      history_(ctx_),
      options_(ctx_) {
  // All subsystems exist from here on, so any of them can reach another through ctx_ when it
  // handles an event.
  ctx_.layout = &layout_;
  ctx_.feedback = &feedback_;
  ctx_.setup = &setup_;
  ctx_.turns = &turns_;
  ctx_.no_moves = &no_moves_;
  ctx_.rules = &rules_;
  ctx_.mover = &mover_;
  ctx_.dragging = &dragging_;
  ctx_.markers = &markers_;
  ctx_.planner = &planner_;
  ctx_.scoring = &scoring_;
  ctx_.auto_play = &auto_play_;
  ctx_.history = &history_;
  ctx_.options = &options_;

  // Every timer firing is an event of its own.
  auto timer = [this, &platform](int interval_ms, std::function<void()> handler) {
    return platform.CreateTimer(interval_ms, [this, handler = std::move(handler)] {
      EventScope event(ctx_);
      handler();
    });
  };
  Timers& t = ctx_.timers;
  // The timers are made after the context pointers are set, because each handler calls a
  // subsystem.
  t.DarkDelay = timer(kDelayIntervalMs, [this] { auto_play_.OnDarkDelay(); });
  t.LightDelay = timer(kDelayIntervalMs, [this] { auto_play_.OnLightDelay(); });
  t.DarkAuto = timer(kAutoIntervalMs, [this] { auto_play_.OnDarkAuto(); });
  t.LightAuto = timer(kAutoIntervalMs, [this] { auto_play_.OnLightAuto(); });
  t.PairMover = timer(kPairMoverIntervalMs, [this] { auto_play_.OnPairMover(); });
  t.Mover = timer(kMoverIntervalMs, [this] { auto_play_.OnMover(); });
  t.Message = timer(kMessageIntervalMs, [this] { feedback_.OnMessageTimer(); });
  t.Reverse = timer(kReverseIntervalMs, [this] { history_.OnReverseTimer(); });

  // Each time play advances in the store, History records a snapshot.
  ctx_.store.on_play_advanced = [this] { history_.SaveSnapshot(); };
  layout_.CreateControls();
}

void BoardWindow::Create() {
  if (created_) return;
  created_ = true;
  EventScope event(ctx_);
  setup_.CreateWindow();
}

bool BoardWindow::Click(std::string_view name, int index) {
  EventScope event(ctx_);
  // The dice accept index 1 or 2; every other control accepts only index 0, so Click("Reset", 1)
  // returns false.
  if (name == "LightDie" && (index == 1 || index == 2)) {
    turns_.OnLightDieClick();
  } else if (name == "DarkDie" && (index == 1 || index == 2)) {
    turns_.OnDarkDieClick();
  } else if (index != 0) {
    return false;
  } else if (name == "Reset") {
    options_.OnResetClick();
  } else if (name == "Undo") {
    history_.OnUndoClick();
  } else if (name == "Players") {
    options_.OnPlayersClick();
  } else if (name == "Demo") {
    options_.OnDemoClick();
  } else if (name == "Exiter") {
    options_.OnExiterClick();
  } else if (name == "Helper") {
    options_.OnHelperClick();
  } else if (name == "Hit") {
    options_.OnHitClick();
  } else if (name == "Marker") {
    options_.OnMarkerClick();
  } else if (name == "Hider") {
    options_.OnHiderClick();
  } else {
    return false;
  }
  return true;
}

bool BoardWindow::DoubleClick(std::string_view name, int index) {
  EventScope event(ctx_);
  if (name == "Undo" && index == 0) {
    history_.OnUndoDoubleClick();
    return true;
  }
  // The other controls have no double-click handler.
  return ctx_.controls.Find(name, index) != nullptr;
}

void BoardWindow::StoneMouseDown(int stone, int buttons, double x, double y) {
  EventScope event(ctx_);
  // Stone numbers outside 1..kStones are ignored without an error.
  if (stone >= 1 && stone <= kStones) dragging_.OnMouseDown(stone, buttons, x, y);
}

void BoardWindow::StoneMouseMove(int stone, int buttons, double x, double y) {
  EventScope event(ctx_);
  if (stone >= 1 && stone <= kStones) dragging_.OnMouseMove(stone, buttons, x, y);
}

void BoardWindow::StoneMouseUp(int stone, int buttons, double x, double y) {
  EventScope event(ctx_);
  if (stone >= 1 && stone <= kStones) dragging_.OnMouseUp(stone, buttons, x, y);
}

void BoardWindow::BoardMouseMove() {
  EventScope event(ctx_);
  markers_.HideMarkers();
}

}  // namespace zelvik
