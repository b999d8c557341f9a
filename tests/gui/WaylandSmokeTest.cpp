// The program on a Wayland compositor (wayland_smoke.sh starts one and runs this suite on it;
// elsewhere it is skipped): both windows show, a close request to the information window
// shows the board with a new game and takes the information window away, the dice, the
// message box, a drag, HIDE and EXIT work, and none of it fills the log with warnings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/BoardView.h"
#include "app/ControlWidget.h"
#include "app/InfoWindow.h"
#include "app/QtShell.h"
#include "platform/SeededDice.h"
#include "platform/qt/QtPlatform.h"
#include "state/StateStore.h"
#include "tray/HelpWindow.h"

namespace zelvik {
namespace {

QStringList* g_warnings = nullptr;

// The windowing platform's warnings (what Wayland cannot do, asked for anyway); a machine
// without sound devices warns about those on any platform.
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || g_warnings == nullptr) return;
  const QString category = QString::fromLatin1(context.category);
  if (category.startsWith(QLatin1String("qt.qpa")) ||
      message.contains(QLatin1String("wayland"), Qt::CaseInsensitive) ||
      message.contains(QLatin1String("popup"), Qt::CaseInsensitive)) {
    g_warnings->append(category + QStringLiteral(": ") + message);
  }
}

TEST(WaylandSmokeTest, BothWindowsShowAndTheGamePlaysWithoutWarnings) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    GTEST_SKIP() << "needs a Wayland compositor: tests/gui/wayland_smoke.sh";
  }
  QStringList warnings;
  g_warnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform platform(dir.path());
  QtShell shell(platform);
  HelpWindow help(platform, shell);
  shell.Attach(help);
  help.Launch();
  InfoWindow* info = shell.info_window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(info));

  // The compositor's close request, as the window's close box sends it.
  info->windowHandle()->close();
  BoardView* board = shell.board_view();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  EXPECT_FALSE(info->isVisible()) << "the information window is taken away";
  EXPECT_TRUE(shell.IsVisible(WindowKind::kGame));
  EXPECT_EQ(board->size(), QtPlatform::AvailableArea().size());
  {
    StateStore state(dir.path().toStdString());
    EXPECT_EQ(state.GetPlayNumber(), 0) << "a new game";
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    EXPECT_EQ(state.GetStackHeight(24), 2);
  }
  QTest::qWait(200);
  const QString shot = qEnvironmentVariable("ZELVIK_ARTEFACT_DIR", QDir::currentPath()) +
                       QStringLiteral("/wayland-board.png");
  EXPECT_TRUE(board->grab().save(shot)) << shot.toStdString();

  // The opening roll, Light's die then Dark's, whose message box closes by itself: Light wins
  // with 6 against 1 and moves first with 6 and 1.
  auto* dice = dynamic_cast<SeededDice*>(&platform.Dice());
  ASSERT_NE(dice, nullptr);
  dice->QueueRoll(6, 6);
  dice->QueueRoll(1, 1);
  QTest::mouseClick(board->FindControl("LightDie", 2), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(board->FindControl("DarkDie", 2), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(StateStore(dir.path().toStdString()).GetCurrentPlayer(), 1) << "Light won the roll";

  // A drag: Light's top stone on section 24 goes one point on, to section 23. The picture
  // follows the mouse by the mouse's own positions, which Wayland gives relative to the window.
  const int stone = StateStore(dir.path().toStdString()).GetTopStone(24);
  ControlWidget* picture = board->FindControl("Stone", stone);
  ASSERT_NE(picture, nullptr);
  const QPoint grab(picture->width() / 2, picture->height() / 2);
  // One column of the board, in pixels: W / 15, the width of a point.
  const int column = static_cast<int>(help.Board().controls().board_width / kTwipsPerPixel / 15);
  const QPoint start = picture->pos();
  QTest::mousePress(picture, Qt::LeftButton, {}, grab);
  // Two moves of half the way each: each is measured from where the picture is then.
  for (int step = 0; step < 2; ++step) {
    const QPointF to(grab.x() - column / 2.0, grab.y());
    QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
  }
  QTest::mouseRelease(picture, Qt::LeftButton, {}, grab);
  {
    StateStore state(dir.path().toStdString());
    EXPECT_EQ(state.GetTopStone(23), stone) << "the stone was moved by the drag";
    EXPECT_EQ(state.GetStackHeight(24), 1);
  }
  EXPECT_LT(picture->x(), start.x()) << "the picture stands on its new point";

  help.Board().Click("Helper");  // HELP
  EXPECT_TRUE(shell.IsVisible(WindowKind::kHelp));
  help.OnMenu("Hide Help");
  help.Board().Click("Hider");  // HIDE
  EXPECT_FALSE(shell.IsVisible(WindowKind::kGame));
  help.OnMenu("Show Game");
  EXPECT_TRUE(shell.IsVisible(WindowKind::kGame));
  help.Board().Click("Exiter");  // EXIT
  EXPECT_TRUE(platform.shut_down());
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Zelvik.ini"))));
  QTest::qWait(100);
  shell.Detach();

  qInstallMessageHandler(previous);
  g_warnings = nullptr;
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace zelvik
