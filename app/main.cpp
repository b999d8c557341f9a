// Zelvik: backgammon on the desktop. The information window opens first, with the icon in the
// notification area; the board window follows when it is first asked for.
//
// The game's directory is chosen and locked before anything is shown: a second copy started on
// the same game says so in one sentence and ends, touching none of its files.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/QtShell.h"
#include "platform/qt/QtPlatform.h"
#include "state/GameDirectory.h"
#include "tray/HelpWindow.h"
#include "view/StartNotice.h"

namespace {

// Exit status of a copy that cannot play (its game is open elsewhere, or nowhere to keep one).
constexpr int kCannotPlayExit = 1;

int SayAndEnd(const char* text) {
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(zelvik::kApplicationTitle),
                  QString::fromUtf8(text), QMessageBox::Ok);
  box.exec();
  return kCannotPlayExit;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Places on the board are counted at 15 twips to the logical pixel; Qt's high-DPI scaling
  // stays on, and the board and the dice are drawn at the screen's device pixel ratio.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelvik"));
  QApplication::setOrganizationName(QStringLiteral("Zelvik"));
  // Both windows may be hidden while the game plays on (a message box closing then is no end).
  QApplication::setQuitOnLastWindowClosed(false);
  QIcon icon(QStringLiteral(":/icon/zelvik.png"));
  icon.addFile(QStringLiteral(":/icon/zelvik-64.png"));
  QApplication::setWindowIcon(icon);

  const zelvik::GameDirectory game_dir(zelvik::GameDirectory::ProgramPlaces());
  switch (game_dir.outcome()) {
    case zelvik::GameDirectory::Outcome::kAlreadyOpen:
      return SayAndEnd(zelvik::kGameAlreadyOpen);
    case zelvik::GameDirectory::Outcome::kNoPlace:
      return SayAndEnd(zelvik::kNoPlaceForGame);
    case zelvik::GameDirectory::Outcome::kReady:
      break;
  }

  zelvik::QtPlatform platform(QString::fromStdString(game_dir.path()));
  platform.SetStartNotice(zelvik::StartNoticeFor(game_dir.problem()));
  zelvik::QtShell shell(platform);
  zelvik::HelpWindow help(platform, shell);
  shell.Attach(help);
  help.Launch();
  const int result = QApplication::exec();
  shell.Detach();
  return result;
}
