/*
 * Animates a rectangle outline flying between two screen rectangles. Run steps through kFrames
 * rectangles taken from FrameRect. For each frame it moves the widget, masks it to a border
 * kOutline pixels wide, and waits kFrameMs in a local event loop that holds back user input. It
 * hides the widget at the end. The constructor's flags make the widget a tooltip-style top window
 * that takes no focus and lets the mouse pass through. PanelTrayRect guesses where the tray is by
 * comparing the screen with its available area.
 */
#include "app/TrayAnimation.h"

#include <QEventLoop>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zelvik {
namespace {

// The distance is rounded, not truncated. For example, Between(10, 20, 0.25) = 10 + lround(2.5) =
// 13.
int Between(int a, int b, double t) { return a + static_cast<int>(std::lround((b - a) * t)); }

QRegion Outline(const QSize& size) {
  const QRect outer(QPoint(0, 0), size);
  const QRect inner = outer.adjusted(TrayAnimation::kOutline, TrayAnimation::kOutline,
                                     -TrayAnimation::kOutline, -TrayAnimation::kOutline);
  // With a 3-pixel outline, a side of 6 pixels or less leaves no valid inside. For example, width
  // 6 gives inner left 3 and right 2, so the whole rectangle is filled.
  if (!inner.isValid()) return QRegion(outer);
  return QRegion(outer).subtracted(QRegion(inner));
}

}  // namespace

TrayAnimation::TrayAnimation()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect TrayAnimation::FrameRect(const QRect& from, const QRect& to, int frame, int frames) {
  // t runs from 0 at the first frame to exactly 1 at the last. For example, frame 7 of 8 gives
  // 7/7. A count of one or less jumps straight to the target.
  const double t = frames <= 1 ? 1.0 : static_cast<double>(frame) / (frames - 1);
  return QRect(
      QPoint(Between(from.left(), to.left(), t), Between(from.top(), to.top(), t)),
      QPoint(Between(from.right(), to.right(), t), Between(from.bottom(), to.bottom(), t)));
}

QRect TrayAnimation::PanelTrayRect(const QRect& screen, const QRect& available) {
  // Each value is how far the available area stands in from that screen edge. For example, a
  // 1920x1080 screen with the available area ending at y 1039 gives bottom = 40.
  const int top = available.top() - screen.top();
  const int bottom = screen.bottom() - available.bottom();
  const int left = available.left() - screen.left();
  const int right = screen.right() - available.right();
  const int panel = std::max({top, bottom, left, right});
  if (panel <= 0 || available.isEmpty()) return QRect();
  // Ties are settled in the order bottom, top, right, left. The 40-pixel bottom panel gives
  // QRect(1880, 1040, 40, 40).
  if (bottom == panel)
    return QRect(screen.right() - panel + 1, screen.bottom() - panel + 1, panel, panel);
  if (top == panel) return QRect(screen.right() - panel + 1, screen.top(), panel, panel);
  if (right == panel)
    return QRect(screen.right() - panel + 1, screen.bottom() - panel + 1, panel, panel);
  // Only a left panel reaches this line; its square sits at the bottom end.
  return QRect(screen.left(), screen.bottom() - panel + 1, panel, panel);
}

void TrayAnimation::Run(const QRect& from, const QRect& to) {
  for (int frame = 0; frame < kFrames; ++frame) {
    const QRect rect = FrameRect(from, to, frame, kFrames);
    setGeometry(rect);
    setMask(Outline(rect.size()));
    if (isHidden()) show();
    raise();
    update();
    QEventLoop wait;
    QTimer::singleShot(kFrameMs, &wait, &QEventLoop::quit);
    // Timers and painting still run in this loop, while keyboard and mouse events wait until it
    // ends.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  hide();
}

void TrayAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace zelvik
