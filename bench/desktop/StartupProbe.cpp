// Start-up probe for the desktop program, for whole-process timing and peak memory.
//
//   zelvik_startup_probe bare DIR   a bare screen-sized window, shown and painted once
//   zelvik_startup_probe board DIR  the program as a player starts it: the information window,
//                                   closed at once, then the board window, painted once
//
// Each mode exits as soon as its last window has been painted, so timing the whole process
// measures start-up to a drawn window, and its peak RSS is the memory the window needed. Each
// also prints the time it measured itself, in milliseconds: the bare window from the start of
// main() to its first paint, the board from the information window's close request to the
// board's first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/BoardView.h"
#include "app/QtShell.h"
#include "platform/qt/QtPlatform.h"
#include "tray/HelpWindow.h"

namespace {

// Quits the event loop once a widget of the watched window has been painted.
class QuitAfterPaint : public QObject {
 public:
  explicit QuitAfterPaint(const QElapsedTimer& clock) : clock_(clock) {}
  void Watch(const QWidget* window) { window_ = window; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && window_ != nullptr &&
        widget->window() == window_) {
      window_ = nullptr;
      std::printf("%.3f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
      // exit(), not quit(): quit asks every window to close, and the board refuses.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  const QWidget* window_ = nullptr;
};

int Usage() {
  std::fprintf(stderr, "usage: zelvik_startup_probe bare|board DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return Usage();
  const bool board = std::strcmp(argv[1], "board") == 0;
  if (!board && std::strcmp(argv[1], "bare") != 0) return Usage();

  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QuitAfterPaint quit_after_paint(clock);
  app.installEventFilter(&quit_after_paint);

  if (!board) {
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    quit_after_paint.Watch(&window);
    window.show();
    return QApplication::exec();
  }

  zelvik::QtPlatform platform(QString::fromLocal8Bit(argv[2]));
  zelvik::QtShell shell(platform);
  zelvik::HelpWindow help(platform, shell);
  shell.Attach(help);
  help.Launch();
  clock.restart();
  help.OnCloseRequest();
  if (shell.board_view() == nullptr) {
    std::fprintf(stderr, "the board window was not created\n");
    return 1;
  }
  quit_after_paint.Watch(shell.board_view()->window());
  const int result = QApplication::exec();
  shell.Detach();
  return result;
}
