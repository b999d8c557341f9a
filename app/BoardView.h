// The board window on the screen: frameless, the size of the screen's available area, the board
// picture drawn once (again only when the window moves to a screen of another pixel density)
// and the controls on top of it, every one of them a view of the core's controls.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "board/BoardWindow.h"

namespace zelvik {

class ControlWidget;

class BoardView : public QWidget {
 public:
  explicit BoardView(BoardWindow& board, QWidget* parent = nullptr);

  // Brings the window and every control up to date with the core: the board picture the first
  // time the core has drawn it, then places, captions, faces and visibility.
  void Sync();

  // Lets the window close for good (the program ends); until then a close request is refused.
  void AllowClose() { close_allowed_ = true; }

  // The board as the window paints it, drawn afresh (the window keeps no copy of it).
  QPixmap board_picture() const;
  ControlWidget* FindControl(const std::string& name, int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  BoardWindow& board_;
  bool drawn_ = false;
  bool close_allowed_ = false;
  std::vector<ControlWidget*> controls_;  // children, owned by Qt
};

}  // namespace zelvik
