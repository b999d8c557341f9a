// The board on the four 4:3 screens the drawing was first made for, pixel for pixel against
// reference images. Set ZELVIK_UPDATE_GOLDEN=1 to write the references afresh (and look at them
// before committing).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/BoardView.h"
#include "board/BoardWindow.h"
#include "platform/HeadlessPlatform.h"

namespace zelvik {
namespace {

// Each instance runs on one screen size given by the parameter.
class BoardGoldenTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(BoardGoldenTest, NewGameLooksAsItAlwaysHas) {
  const ScreenSize screen = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A fresh temporary directory starts every case with a new game, not a saved one.
  HeadlessPlatform platform(dir.path().toStdString(), screen);
  BoardWindow board(platform);
  board.Create();
  BoardView view(board);
  view.Sync();
  // The grab is converted to RGB32 so that its pixels compare directly with the stored reference.
  const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

  // The reference name carries the screen size, so the 800x600 case reads board-800x600.png.
  const QString name = QStringLiteral("board-%1x%2.png").arg(screen.width_px).arg(screen.height_px);
  const QString reference = QStringLiteral(ZELVIK_GOLDEN_DIR "/") + name;
  // With the variable set, the grab replaces the reference and the case passes without comparing.
  if (qEnvironmentVariableIsSet("ZELVIK_UPDATE_GOLDEN")) {
    ASSERT_TRUE(image.save(reference)) << reference.toStdString();
    return;
  }
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << reference.toStdString();
  // The sizes must match first, because the loop reads both images at the same coordinates.
  ASSERT_EQ(image.size(), expected.size());
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Alpha is masked off, so only the RGB value counts, and each pixel that differs adds one.
      differing += (image.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    }
  }
  if (differing != 0) {
    // The drawing is kept beside the current directory as actual-<name> for a side-by-side look.
    const QString actual = QDir::current().filePath(QStringLiteral("actual-") + name);
    image.save(actual);
    ADD_FAILURE() << differing << " pixels differ from " << reference.toStdString()
                  << "; the drawing is in " << actual.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(FourByThree, BoardGoldenTest,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600},
                                           ScreenSize{1024, 768}, ScreenSize{1280, 960}),
                         [](const auto& param_info) {
                           // Names each instance by its size, such as 1024x768.
                           return std::to_string(param_info.param.width_px) + "x" +
                                  std::to_string(param_info.param.height_px);
                         });

}  // namespace
}  // namespace zelvik
