// The GUI tests run offscreen on a 1024 x 768 screen at 96 dots per inch, at the device pixel
// ratio ZELVIK_TEST_DPR gives (1 unless set), unless ZELVIK_TEST_PLATFORM names another platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  const QByteArray dpr =
      qEnvironmentVariableIsSet("ZELVIK_TEST_DPR") ? qgetenv("ZELVIK_TEST_DPR") : QByteArray("1");
  file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" +
             dpr + "}]}");
  file.close();
  // ZELVIK_TEST_PLATFORM=wayland runs the tests on the compositor WAYLAND_DISPLAY names.
  if (qEnvironmentVariableIsSet("ZELVIK_TEST_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", qgetenv("ZELVIK_TEST_PLATFORM"));
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::toNativeSeparators(config).toUtf8());
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
