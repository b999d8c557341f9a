// Where the animation flies when the tray host keeps the icon's place to itself.
#include <gtest/gtest.h>

#include <QRect>

#include "app/TrayAnimation.h"

namespace zelvik {
namespace {

// The expected place is a square at the panel's end whose side is the panel's thickness: a
// 30-pixel bottom panel on 1920 x 1080 gives 30 x 30 at x 1890, y 1050.
TEST(TrayAnimationTest, WithoutTheIconsPlaceItFliesToThePanelsEndNearTheUsualTrayCorner) {
  struct Case {
    const char* what;
    QRect screen, available, expected;
  };
  const QRect full(0, 0, 1920, 1080);
  // With a top panel of 30 and a bottom one of 20, the top one wins; the second screen's 24-pixel
  // panel ends at 1920 + 1280 - 24 = 3176.
  const Case cases[] = {
      {"no panel: no animation", full, full, QRect()},
      {"bottom panel: its right end", full, QRect(0, 0, 1920, 1050), QRect(1890, 1050, 30, 30)},
      {"top panel: its right end", full, QRect(0, 28, 1920, 1052), QRect(1892, 0, 28, 28)},
      {"left dock: its bottom end", full, QRect(48, 0, 1872, 1080), QRect(0, 1032, 48, 48)},
      {"right dock: its bottom end", full, QRect(0, 0, 1880, 1080), QRect(1880, 1040, 40, 40)},
      {"top panel and a narrower bottom dock: the wider one", full, QRect(0, 30, 1920, 1030),
       QRect(1890, 0, 30, 30)},
      {"a second screen to the right", QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1000),
       QRect(3176, 1000, 24, 24)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrayAnimation::PanelTrayRect(c.screen, c.available), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zelvik
