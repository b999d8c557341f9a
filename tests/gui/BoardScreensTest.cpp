// The board and the information text on the screens in use today, of any size and aspect, and
// at the device pixel ratio the test process runs at (GuiTestMain): the board keeps its
// proportions inside its frame, and nothing leaves its place or its window.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardView.h"
#include "app/ControlWidget.h"
#include "app/InfoWindow.h"
#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"
#include "tray/HelpWindow.h"

namespace zelvik {
namespace {

constexpr QRgb kLightTriangle = 0xB08900;
constexpr QRgb kDarkTriangle = 0x766A00;

// A new game on a screen of the given size, drawn as the desktop draws it.
class Screen {
 public:
  explicit Screen(ScreenSize size) {
    platform_ = std::make_unique<HeadlessPlatform>(dir_.path().toStdString(), size);
    board_ = std::make_unique<BoardWindow>(*platform_);
    board_->Create();
    view_ = std::make_unique<BoardView>(*board_);
    view_->Sync();
    const Controls& c = board_->controls();
    board_rect_ = QRectF(c.board_left, c.board_top, c.board_width, c.board_height);
    board_rect_ =
        QRectF(board_rect_.topLeft() / kTwipsPerPixel, board_rect_.size() / kTwipsPerPixel);
  }

  QImage Grab() {
    view_->Sync();
    QImage image = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    dpr_ = image.devicePixelRatio();
    return image;
  }

  BoardWindow& board() { return *board_; }
  BoardView& view() { return *view_; }
  double dpr() const { return dpr_; }
  // The board's rectangle in the window, in logical pixels.
  const QRectF& board_rect() const { return board_rect_; }
  double W() const { return board_rect_.width(); }
  double H() const { return board_rect_.height(); }
  double ColumnCentre(int k) const {
    const double w = W() / 15;
    return board_rect_.left() + k * w + (k >= 7 ? 0.45 * w : 0);
  }
  // A point of the board given as fractions of W and H, in logical pixels.
  QPointF At(double fx, double fy) const {
    return board_rect_.topLeft() + QPointF(fx * W(), fy * H());
  }
  // The extent of the frame's outer pen, in logical pixels.
  QRectF FrameOuter() const {
    const double half_pen = std::floor(14 * W() / 640) / 2;
    return QRectF(At(0.029, 0.0355), At(0.97, 0.88))
        .adjusted(-half_pen, -half_pen, half_pen, half_pen);
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<BoardWindow> board_;
  std::unique_ptr<BoardView> view_;
  QRectF board_rect_;
  double dpr_ = 1;
};

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The bounding box, in device pixels, of the pixels of exactly `color` inside `area`.
QRect BoxOf(const QImage& image, QRgb color, const QRect& area) {
  const QRect clipped = area.intersected(image.rect());
  QRect box;
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      if ((line[x] & 0xFFFFFF) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QRect ToDevice(const QRectF& logical, double dpr) {
  return QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect();
}

// A stone disc as drawn: its centre and diameter in logical pixels, measured along the row
// through its picture's centre.
struct Disc {
  double centre_x = 0;
  double diameter = 0;
};

Disc MeasureDisc(const QImage& image, const ControlWidget& stone, double dpr) {
  const QPoint centre = (QPointF(stone.geometry().center()) * dpr).toPoint();
  const QRgb color = stone.control().color;
  auto run = [&](int dx) {
    int n = 0;
    while (Pixel(image, centre.x() + (n + 1) * dx, centre.y()) == color) ++n;
    return n;
  };
  if (Pixel(image, centre.x(), centre.y()) != color) return {};
  const int left = run(-1);
  const int right = run(1);
  return {(centre.x() + (right - left) / 2.0 + 0.5) / dpr, (left + right + 1) / dpr};
}

// Distance between the discs of section 1's five Dark stones at the start, as a fraction of
// a disc.
double StackStep(Screen& screen) {
  const Controls& c = screen.board().controls();
  const ControlWidget* lower = screen.view().FindControl("Stone", 18);
  const QImage image = screen.Grab();
  const Disc disc = MeasureDisc(image, *lower, screen.dpr());
  if (disc.diameter == 0) return 0;
  return std::abs(c.Stone[19].top - c.Stone[18].top) / kTwipsPerPixel / disc.diameter;
}

std::string Name(const ScreenSize& size) {
  return std::to_string(size.width_px) + "x" + std::to_string(size.height_px);
}

class BoardScreensTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(BoardScreensTest, TrianglesStayInsideTheFrame) {
  Screen screen(GetParam());
  screen.Grab();
  const QImage picture =
      screen.view().board_picture().toImage().convertToFormat(QImage::Format_RGB32);
  const double dpr = picture.devicePixelRatio();
  // The frame's wide pen and all: the strokes' round ends run under it.
  const QRect inside = ToDevice(screen.FrameOuter(), dpr).adjusted(-1, -1, 1, 1);
  int outside = 0;
  int triangles = 0;
  QPoint first_outside;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb color = line[x] & 0xFFFFFF;
      if (color != kLightTriangle && color != kDarkTriangle) continue;
      ++triangles;
      if (!inside.contains(x, y)) {
        if (outside++ == 0) first_outside = QPoint(x, y);
      }
    }
  }
  EXPECT_GT(triangles, 0);
  EXPECT_EQ(outside, 0) << "first at " << first_outside.x() << "," << first_outside.y();
}

TEST_P(BoardScreensTest, StoneDiscsAreCentredOnTheirPointsAndStackAsOnA1024Screen) {
  Screen reference(ScreenSize{1024, 768});
  const double reference_step = StackStep(reference);
  ASSERT_GT(reference_step, 0);

  Screen screen(GetParam());
  const QImage image = screen.Grab();
  struct Case {
    int stone;
    int column;  // where the starting position puts it
  };
  // Sections 1 (upper left), 13 (lower left), 24 (lower right), 12 (upper right), 5 and 17.
  const Case cases[] = {{18, 1}, {22, 1}, {3, 1}, {1, 12}, {16, 12}, {8, 5}, {23, 5}};
  for (const Case& c : cases) {
    const ControlWidget* stone = screen.view().FindControl("Stone", c.stone);
    ASSERT_NE(stone, nullptr);
    const Disc disc = MeasureDisc(image, *stone, screen.dpr());
    ASSERT_GT(disc.diameter, 0) << "stone " << c.stone << " shows its colour at its centre";
    EXPECT_NEAR(disc.centre_x, screen.ColumnCentre(c.column), 2) << "stone " << c.stone;
    EXPECT_NEAR(disc.diameter, 0.6 * screen.W() / 15, 3) << "stone " << c.stone;
  }
  EXPECT_NEAR(StackStep(screen), reference_step, 0.1 * reference_step);
}

TEST_P(BoardScreensTest, OptionLabelsStayInTheWindowApartAndBelowTheFrame) {
  Screen screen(GetParam());
  const QImage image = screen.Grab();
  const double dpr = screen.dpr();
  const int frame_bottom = ToDevice(screen.FrameOuter(), dpr).bottom();
  struct Ink {
    const char* name;
    QRect box;  // device pixels
  };
  std::vector<Ink> inks;
  for (const char* name :
       {"Reset", "Undo", "Players", "Demo", "Exiter", "Helper", "Hit", "Marker", "Hider"}) {
    const ControlWidget* label = screen.view().FindControl(name, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(screen.view().rect().contains(label->geometry())) << name;
    const QRect ink = BoxOf(image, label->control().color, ToDevice(label->geometry(), dpr));
    ASSERT_FALSE(ink.isNull()) << name;
    EXPECT_GT(ink.top(), frame_bottom) << name << " clear of the frame";
    // Scaled with the board: the caption's capitals are about 3.4% of the board high.
    EXPECT_NEAR(ink.height() / dpr / screen.H(), 26.0 / 768, 0.006) << name;
    inks.push_back({name, ink});
  }
  for (size_t i = 0; i < inks.size(); ++i) {
    for (size_t j = i + 1; j < inks.size(); ++j) {
      EXPECT_FALSE(inks[i].box.intersects(inks[j].box)) << inks[i].name << " and " << inks[j].name;
    }
  }
}

TEST_P(BoardScreensTest, MarkersStandInTheirPointsColumns) {
  Screen screen(GetParam());
  Controls& controls = screen.board().controls();
  const int sections[] = {1, 6, 7, 12, 13, 18, 19, 24};
  for (int section : sections) controls.Display[section].visible = true;
  const QImage image = screen.Grab();
  const double w = screen.W() / 15;
  for (int section : sections) {
    const ControlWidget* marker = screen.view().FindControl("Display", section);
    const QRect head = BoxOf(image, 0xFF0000, ToDevice(marker->geometry(), screen.dpr()));
    ASSERT_FALSE(head.isNull()) << section;
    const double centre = screen.ColumnCentre(section > 12 ? section - 12 : section);
    EXPECT_GE(head.left() / screen.dpr(), centre - w / 2) << "section " << section;
    EXPECT_LE((head.right() + 1) / screen.dpr(), centre + w / 2) << "section " << section;
  }
}

// The window logic needs a desktop; the information window alone needs none of it.
class NoDesktop : public DesktopShell {
 public:
  void AddTrayIcon(const std::string&) override {}
  void SetTrayTip(const std::string&) override {}
  void RemoveTrayIcon() override {}
  void AnimateToTray(WindowKind) override {}
  void AnimateFromTray(WindowKind) override {}
  void SetVisible(WindowKind, bool) override {}
  bool IsVisible(WindowKind) const override { return false; }
  void BoardCreated(BoardWindow&) override {}
  void CloseBoard() override {}
  void Quit() override {}
};

TEST_P(BoardScreensTest, InformationTextFitsItsWindow) {
  const ScreenSize size = GetParam();
  QTemporaryDir dir;
  HeadlessPlatform platform(dir.path().toStdString(), size);
  NoDesktop desktop;
  HelpWindow help(platform, desktop);
  // With a frame as a window manager draws one.
  const QRect area(0, 0, size.width_px, size.height_px - 30);
  InfoWindow info(help, area);
  info.show();
  QPlainTextEdit* text = info.text();
  ASSERT_LE(text->height(), area.height());
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the widest line fits";
  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "every line fits";
  QTextCursor end(text->document());
  end.movePosition(QTextCursor::End);
  EXPECT_LE(text->cursorRect(end).bottom(), text->viewport()->height()) << "the last line shows";
  // Scaled with the screen: the 20 lines fill a good part of the window's height.
  EXPECT_GT(text->cursorRect(end).bottom(), area.height() / 3);
  info.hide();
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardScreensTest,
                         ::testing::Values(ScreenSize{1366, 768}, ScreenSize{1920, 1080},
                                           ScreenSize{2560, 1440}, ScreenSize{3840, 2160},
                                           ScreenSize{1024, 768}, ScreenSize{1280, 1024}),
                         [](const auto& param_info) { return Name(param_info.param); });

}  // namespace
}  // namespace zelvik
