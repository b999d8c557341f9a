// The program on a Wayland compositor (wayland_smoke.sh starts one and runs this suite on it;
// elsewhere it is skipped): both windows show, a close request to the information window
// shows the board with a new game and takes the information window away, the dice, the
// message box, HIDE and EXIT work, and none of it fills the log with warnings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/BoardView.h"
#include "app/ControlWidget.h"
#include "app/InfoWindow.h"
#include "app/QtShell.h"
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

  // The opening roll, Light's die then Dark's, whose message box closes by itself; a tie
  // is rolled again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    QTest::mouseClick(board->FindControl("LightDie", 2), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(StateStore(dir.path().toStdString()).GetDie(1), 0) << "Light's opening die";
    QTest::mouseClick(board->FindControl("DarkDie", 2), Qt::LeftButton, {}, QPoint(5, 5));
    if (StateStore(dir.path().toStdString()).GetCurrentPlayer() != 0) break;
  }
  EXPECT_NE(StateStore(dir.path().toStdString()).GetCurrentPlayer(), 0) << "a side won the roll";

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
