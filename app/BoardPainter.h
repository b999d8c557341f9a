// Paints the board's strokes: the picture drawn once when the board window is created.
#pragma once

#include <QPixmap>
#include <vector>

#include "view/Controls.h"

class QPainter;

namespace zelvik {

// The whole window: the margins in the board's edge colour, the board green, then every stroke
// in order, at `device_pixel_ratio` device pixels to the pixel so that it is crisp on any screen.
QPixmap RenderBoard(const Controls& controls, double device_pixel_ratio = 1);

// The same picture painted straight onto a device; a window paints it so, keeping no copy.
void PaintBoard(QPainter& painter, const Controls& controls);

// One stroke. Pens are in pixels with round ends; coordinates are in twips. Arcs run
// counter-clockwise on the screen from the start angle to the end angle, passing through
// angle 0 when the end is below the start.
void PaintDrawOp(QPainter& painter, const DrawOp& op);

inline constexpr QRgb kBoardGreen = 0x008000;

}  // namespace zelvik
