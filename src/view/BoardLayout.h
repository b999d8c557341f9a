// The board window's geometry: its size, the board picture, and where every control stands.
//
// The board stands in the largest 4:3 rectangle of the window, centred. Every position is a
// fraction of that rectangle's width W and height H in twips, measured from its corner;
// w = W / 15 is the column width. Pen widths and font sizes are multiplied by the scale factor,
// the rectangle's width in pixels / 640: exactly 1, 1.25, 1.6 and 2 on the 640, 800, 1024 and
// 1280 pixel wide 4:3 screens the drawing was made for, and in proportion everywhere else.
#pragma once

#include <cstdint>

#include "view/GameContext.h"

namespace zelvik {

inline constexpr double kTwipsPerPixel = 15.0;

// The margins round the board, in the colour of its wooden edge.
inline constexpr std::uint32_t kMarginColor = 0xCEB15F;

// The largest 4:3 rectangle of an area, centred, in whole pixels.
struct BoardRect {
  int left = 0, top = 0, width = 0, height = 0;
};
BoardRect FitBoard(int width_px, int height_px);

// Pens and fonts of a board `board_width_px` wide: 1 at 640 pixels.
double ScaleForBoardWidth(double board_width_px);

class BoardLayout {
 public:
  explicit BoardLayout(GameContext& ctx) : ctx_(ctx) {}

  // The controls as the window is created: captions, colours, design sizes, fonts.
  void CreateControls();

  double ScreenScale() const;
  void LayoutBoard();
  void DrawBoardDetails();
  void PlaceMarkers();
  void ShowBarStones();

  double W() const { return ctx_.controls.board_width; }
  double H() const { return ctx_.controls.board_height; }
  double ColumnWidth() const { return W() / 15; }

  // Left of a stone picture on a board section 1..24.
  double SectionLeft(int section) const;
  // Top of the bottom stone of a board section 1..24.
  double SectionBaseTop(int section) const;

 private:
  void AddLine(double x1, double y1, double x2, double y2, int pen, std::uint32_t color);

  GameContext& ctx_;
};

// Half-to-even rounding, as the classic runtime rounds pen widths.
int RoundHalfEven(double value);

}  // namespace zelvik
