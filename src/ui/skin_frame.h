#pragma once
// CSkinFrame: the drawn frame of a window that has no frame from the window manager. It paints
// a 6-pixel strip at the top from the three "NcTitle*.bmp" bitmaps and 2-pixel borders with two
// pens, keeps the client area inside them, and makes the window behave as a framed one: a drag
// on the title row or the background moves it, a drag on an edge or corner resizes it, a double
// click on the title row maximises and restores it. The window manager does the moving, sizing
// and maximising where there is one; without one, the frame does them itself.
#include <QObject>
#include <QRect>

#include <array>

class QMouseEvent;
class QWidget;

namespace zv {

class CSkinFrame : public QObject {
 public:
  // Attaches the frame to the top-level `window` (before it is first shown). The first
  // `titleRowHeight` client rows are its title row.
  CSkinFrame(QWidget& window, int titleRowHeight);

  // Maximised by the window manager, or by the frame itself where there is none.
  bool IsMaximized() const;
  // Maximises a normal window, restores a maximised one.
  void ToggleMaximized();
  // Maximises or restores; also before the window is first shown.
  void SetMaximized(bool maximized);
  // The window's geometry when not maximised.
  QRect NormalGeometry() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class FramePainter;
  class SizeGrip;

  void Place();
  void BeginMove();
  bool InTitleRow(const QMouseEvent& event) const;

  QWidget& window_;
  const int titleRowHeight_;
  FramePainter* painter_;
  std::array<SizeGrip*, 8> grips_{};
  bool pressed_ = false;  // the left button went down on the window and is held
  bool moving_ = false;   // a move done without a window manager
  QPoint moveStartCursor_;
  QPoint moveStartPosition_;
  bool ownMaximized_ = false;  // maximised without a window manager
  QRect ownNormalGeometry_;
};

}  // namespace zv
