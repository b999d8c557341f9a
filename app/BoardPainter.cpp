/*
 * Turns the core's drawing operations, whose coordinates are in twips, into Qt painting.
 * RenderBoard sizes a pixmap to the window at the given device pixel ratio and passes its painter
 * to PaintBoard. PaintBoard fills the window with the margin colour and the board rectangle with
 * green, moves the origin to the board's corner, and paints each DrawOp in list order through
 * PaintDrawOp. It saves and restores the painter, so the translation and pen do not carry over to
 * the caller.
 */
#include "app/BoardPainter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>
#include <numbers>

#include "app/Units.h"

namespace zelvik {
namespace {

// Keeps the fraction that TwipsToPixels rounds away, so strokes can fall between whole pixels.
QPointF ToPixels(double x_twips, double y_twips) {
  return {x_twips / kTwipsPerPixel, y_twips / kTwipsPerPixel};
}

// Qt counts arc angles in sixteenths of a degree, counter-clockwise on the screen.
int Sixteenths(double radians) {
  // Converts radians to degrees, then to sixteenths of a degree. For example, pi/2 becomes 90
  // degrees, which is 1440.
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

}  // namespace

void PaintDrawOp(QPainter& painter, const DrawOp& op) {
  QPen pen(QColor::fromRgb(op.color));
  // A width of zero or less is raised to one pixel, so every stroke stays visible.
  pen.setWidth(std::max(1, op.pen));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (op.kind) {
    case DrawOp::Kind::kLine:
      painter.drawLine(ToPixels(op.x1, op.y1), ToPixels(op.x2, op.y2));
      break;
    case DrawOp::Kind::kBox:
      // Normalizing lets the second corner lie above or to the left of the first and still give a
      // box with positive size.
      painter.drawRect(QRectF(ToPixels(op.x1, op.y1), ToPixels(op.x2, op.y2)).normalized());
      break;
    case DrawOp::Kind::kArc: {
      const double r = op.radius / kTwipsPerPixel;
      const QPointF centre = ToPixels(op.x1, op.y1);
      double span = op.end_angle - op.start_angle;
      // A span of zero or less wraps by a full turn. For example, a start of 3pi/2 and an end of
      // pi/2 give a span of -pi, which becomes pi, so the arc runs through angle 0. Equal angles
      // draw a full circle.
      if (span <= 0) span += 2 * std::numbers::pi;
      painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                      Sixteenths(op.start_angle), Sixteenths(span));
      break;
    }
  }
}

void PaintBoard(QPainter& painter, const Controls& controls) {
  const QRect window(0, 0, TwipsToPixels(controls.window_width),
                     TwipsToPixels(controls.window_height));
  const QRect board(TwipsToPixels(controls.board_left), TwipsToPixels(controls.board_top),
                    TwipsToPixels(controls.board_width), TwipsToPixels(controls.board_height));
  painter.save();
  painter.fillRect(window, QColor::fromRgb(kMarginColor));
  painter.fillRect(board, QColor::fromRgb(kBoardGreen));
  // Stroke coordinates are measured from the board's corner, not the window's.
  painter.translate(board.topLeft());
  for (const DrawOp& op : controls.drawing) PaintDrawOp(painter, op);
  painter.restore();
}

QPixmap RenderBoard(const Controls& controls, double device_pixel_ratio) {
  const QSize window(TwipsToPixels(controls.window_width), TwipsToPixels(controls.window_height));
  QPixmap picture(window * device_pixel_ratio);
  picture.setDevicePixelRatio(device_pixel_ratio);
  QPainter painter(&picture);
  PaintBoard(painter, controls);
  return picture;
}

}  // namespace zelvik
