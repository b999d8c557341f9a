/*
 * Shows one named, indexed control of the board core as a widget. control_ refers to the core's
 * record, or to one shared empty record when the lookup finds nothing, and Sync reads it afresh on
 * each call. Sync hides the widget or places, sizes and shows it, and it repaints only when the
 * content differs from the copy last shown. Left-button releases and double clicks go to the
 * board's Click or DoubleClick, then to the after-event callback.
 */
#include "app/ControlWidget.h"

#include <QMouseEvent>
#include <utility>

#include "app/Units.h"

namespace zelvik {
namespace {

const Control& Lookup(BoardWindow& board, const std::string& name, int index) {
  // A function-local static, so the fallback reference stays valid as long as any widget holds it.
  static const Control kNone{};
  const Control* control = board.controls().Find(name, index);
  return control != nullptr ? *control : kNone;
}

}  // namespace

ControlWidget::ControlWidget(BoardWindow& board, std::string name, int index,
                             std::function<void()> after_event, QWidget* parent)
    : QWidget(parent),
      board_(board),
      name_(std::move(name)),
      index_(index),
      control_(Lookup(board, name_, index)),
      after_event_(std::move(after_event)) {
  // A control keeps the mouse to itself, as a label does: moves over it are not moves over
  // the board.
  setAttribute(Qt::WA_NoMousePropagation);
  hide();
}

bool ControlWidget::ContentChanged(const Control& control) const {
  // The first Sync always counts as a change. Position and visibility are left out here because
  // Sync handles them on every call.
  return !synced_ || control.caption != shown_.caption || control.picture != shown_.picture ||
         control.color != shown_.color || control.font_size != shown_.font_size ||
         control.width != shown_.width || control.height != shown_.height;
}

void ControlWidget::Sync() {
  const Control& control = control_;
  if (!control.visible) {
    if (!isHidden()) hide();
    return;
  }
  const bool changed = ContentChanged(control);
  // Measured from the board's corner, which stands at whole pixels in the window.
  const Controls& controls = board_.controls();
  // Each part is rounded on its own, so the control keeps a fixed whole-pixel offset from the
  // board. For example, 1507 and 22 twips give 100 + 1 = 101 pixels, where the rounded sum of 1529
  // twips would give 102.
  const QRect place(TwipsToPixels(controls.board_left) + TwipsToPixels(control.left),
                    TwipsToPixels(controls.board_top) + TwipsToPixels(control.top), 0, 0);
  // SizeFor runs only when the content changed; otherwise the current size is kept.
  const QSize size = changed ? SizeFor(control) : this->size();
  if (geometry() != QRect(place.topLeft(), size)) setGeometry(QRect(place.topLeft(), size));
  if (changed) {
    shown_ = control;
    synced_ = true;
    update();
  }
  // The widget is shown only after its geometry is set, so it appears already in place.
  if (isHidden()) show();
}

void ControlWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // After a double click Qt sends one more release. It is swallowed here so the second press does
  // not also count as a click.
  if (in_double_click_) {
    in_double_click_ = false;
    return;
  }
  // As with a button, a click counts only when the left button is released inside the widget.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  board_.Click(name_, index_);
  AfterEvent();
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  in_double_click_ = true;
  board_.DoubleClick(name_, index_);
  AfterEvent();
}

}  // namespace zelvik
