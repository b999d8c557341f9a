/*
 * Runs the help window and the tray icon, and opens the game board from them. Launch puts up the
 * tray icon and shows help. The board window is created on first need, and its callbacks are wired
 * to this class. Menu captions and tray messages are routed to show and hide handlers, which
 * animate windows to or from the tray through the shell. Both exit paths set exiting_ before
 * anything else, so any later close request does nothing.
 */
#include "tray/HelpWindow.h"

#include "view/BoardLayout.h"

namespace zelvik {

HelpWindow::HelpWindow(Platform& platform, DesktopShell& shell)
    : platform_(platform), shell_(shell) {}

HelpWindow::~HelpWindow() = default;

std::string HelpWindow::Caption() { return std::string(36, ' ') + "ZELVIK  INFORMATION"; }

std::string HelpWindow::InformationText() {
  auto spaces = [](int n) { return std::string(n, ' '); };
  const std::string lines[] = {
      spaces(24) + "Welcome To Zelvik" + spaces(9) + "Close this to start game.",
      spaces(29) + "Features" + spaces(2),
      "Modes:" + spaces(10) + "2 - Players" + spaces(3) + "Player against player",
      spaces(16) + "1 - Player" + spaces(4) + "Player against computer",
      spaces(16) + "0 - Players" + spaces(3) + "Computer plays both sides",
      "Markers:" + spaces(2) + "Shows all possible moves whenever mouse is over stone.",
      "Automatic: Detects lack of moves, disallows illegal moves, declares winner.",
      "Move Undo: All moves are saved from beginning to end until game is reset.",
      "Aggressiveness: High and low setting for computer autoplay.",
      spaces(25) + "Instructions",
      "Players: For 2 player action (default), leave at PLAYERS - 2.",
      "For 1 player against computer click the PLAYERS to change to PLAYERS -1",
      spaces(4) + "The game will begin with the computer as the light stones.",
      "For fully automatic play, click DEMO - OFF to DEMO - ON. The game will" + spaces(1),
      spaces(4) + "start with the computer playing both sides.",
      "Game: Roll dice by clicking the ROLL on the dice when it appears. Move a" + spaces(1),
      spaces(4) + "stone by clicking it and dragging it with the mouse button down.",
      spaces(4) + "When a move is completed the die that was used will disappear.",
      "Controls: Start the game by selecting SHOW GAME from the menu that appears",
      spaces(4) + "when the TRAY ICON is clicked." + spaces(2),
  };
  std::string text;
  // Every line ends in CR LF, including the last.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

double HelpWindow::TextFontSize() const {
  // Scaled as the board is on the same screen, so that the text fits any size and aspect.
  const ScreenSize screen = platform_.GetScreenSize();
  // For example, a 1920x1080 screen fits a 1440-pixel-wide board, so the scale is 2.25 and the
  // font is 21.9375 points. A 1024x768 screen gives scale 1.6 and 15.6 points.
  return 9.75 * ScaleForBoardWidth(FitBoard(screen.width_px, screen.height_px).width);
}

void HelpWindow::Launch() {
  shell_.AddTrayIcon(Caption());
  shell_.SetTrayTip(kTrayTip);
  shell_.SetVisible(WindowKind::kHelp, true);
}

BoardWindow& HelpWindow::Board() {
  // The callbacks and the shell's registration are set before Create, so they are in place when
  // the window comes into being. The callbacks capture this, and board_ is owned here, so they
  // cannot outlive the help window.
  if (!board_) {
    board_ = std::make_unique<BoardWindow>(platform_);
    board_->options().on_exit = [this] { ExitFromBoardLabel(); };
    board_->options().on_hide = [this] {
      shell_.AnimateToTray(WindowKind::kGame);
      shell_.SetVisible(WindowKind::kGame, false);
    };
    board_->options().on_help = [this] { shell_.SetVisible(WindowKind::kHelp, true); };
    shell_.BoardCreated(*board_);
    board_->Create();
  }
  return *board_;
}

bool HelpWindow::GameVisible() {
  Board();  // asking whether the board is visible creates it
  return shell_.IsVisible(WindowKind::kGame);
}

void HelpWindow::OnCloseRequest() {
  // During exit a close request is ignored. Otherwise closing help sends it to the tray and shows
  // the game board, creating the board if needed.
  if (exiting_) return;
  shell_.AnimateToTray(WindowKind::kHelp);
  shell_.SetVisible(WindowKind::kHelp, false);
  Board();
  shell_.SetVisible(WindowKind::kGame, true);
}

void HelpWindow::OnShowGame() {
  shell_.SetVisible(WindowKind::kHelp, false);
  if (!GameVisible()) {
    shell_.AnimateFromTray(WindowKind::kGame);
    shell_.SetVisible(WindowKind::kGame, true);
  }
}

void HelpWindow::OnHideGame() {
  if (GameVisible()) {
    shell_.AnimateToTray(WindowKind::kGame);
    shell_.SetVisible(WindowKind::kGame, false);
  }
}

void HelpWindow::OnShowHelp() {
  if (!shell_.IsVisible(WindowKind::kHelp)) {
    shell_.AnimateFromTray(WindowKind::kHelp);
    shell_.SetVisible(WindowKind::kHelp, true);
  }
}

void HelpWindow::OnHideHelp() {
  if (shell_.IsVisible(WindowKind::kHelp)) {
    shell_.AnimateToTray(WindowKind::kHelp);
    shell_.SetVisible(WindowKind::kHelp, false);
  }
}

void HelpWindow::OnExit() {
  exiting_ = true;
  // Tells the board's shared context that the program is leaving.
  if (board_) board_->ctx().Exiting = true;
  shell_.RemoveTrayIcon();
  shell_.CloseBoard();
  OnCloseRequest();  // refused; with Exiting set it does nothing more
  shell_.Quit();
}

void HelpWindow::ExitFromBoardLabel() {
  exiting_ = true;
  shell_.RemoveTrayIcon();
  // exiting_ is already set, so this returns at once. Unlike OnExit, this path does not mark the
  // board's context.
  OnCloseRequest();
  shell_.CloseBoard();
  shell_.Quit();
}

// Returns false for a caption it does not know, so the caller can handle it.
bool HelpWindow::OnMenu(std::string_view caption) {
  if (caption == "Show Game") {
    OnShowGame();
  } else if (caption == "Hide Game") {
    OnHideGame();
  } else if (caption == "Show Help") {
    OnShowHelp();
  } else if (caption == "Hide Help") {
    OnHideHelp();
  } else if (caption == "Exit") {
    OnExit();
  } else {
    return false;
  }
  return true;
}

bool HelpWindow::OnTrayMessage(int message) {
  // Button-up messages are reported as handled. A double click shows the game if hidden but still
  // returns false, as does every other message.
  if (message == kTrayRightButtonUp || message == kTrayLeftButtonUp) return true;
  if (message == kTrayLeftDoubleClick && !GameVisible()) {
    shell_.AnimateFromTray(WindowKind::kGame);
    shell_.SetVisible(WindowKind::kGame, true);
  }
  return false;
}

}  // namespace zelvik
