/*
 * Gives a frameless Qt window a painted frame, and frame behaviour, through an event filter on the
 * window. The constructor creates a FramePainter that covers the window and eight SizeGrip
 * children. Place lays them out on every resize or state change, keeping the painter lowest and
 * the grips on top, and hiding the grips while the window is maximised or minimised. A press on
 * the window arms a move that starts only at the first motion. The move is handed to the window
 * manager where there is one, or else done by moving the window. SetMaximized likewise defers to
 * the window manager, or stores the normal geometry and fills the screen's available area.
 */
#include "ui/skin_frame.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/window_manager/window_manager.h"
#include "ui/geometry/window_frame.h"
#include "ui/skin_image.h"

namespace zv {
namespace {

const QColor kOuterBorder(91, 124, 169);
const QColor kInnerBorder(255, 255, 255);
constexpr int kGripThickness = 4;
constexpr int kGripCorner = 12;

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
PixelRect ToPixelRect(const QRect& r) { return PixelRect::FromSize(r.x(), r.y(), r.width(), r.height()); }

// Corner pairs get diagonal cursors and left or right alone a horizontal one; anything else, top
// or bottom, gets a vertical one.
Qt::CursorShape CursorFor(int edges) {
  switch (edges) {
    case kEdgeLeft | kEdgeTop:
    case kEdgeRight | kEdgeBottom: return Qt::SizeFDiagCursor;
    case kEdgeRight | kEdgeTop:
    case kEdgeLeft | kEdgeBottom: return Qt::SizeBDiagCursor;
    case kEdgeLeft:
    case kEdgeRight: return Qt::SizeHorCursor;
    default: return Qt::SizeVerCursor;
  }
}

Qt::Edges QtEdges(int edges) {
  Qt::Edges result;
  if (edges & kEdgeLeft) result |= Qt::LeftEdge;
  if (edges & kEdgeTop) result |= Qt::TopEdge;
  if (edges & kEdgeRight) result |= Qt::RightEdge;
  if (edges & kEdgeBottom) result |= Qt::BottomEdge;
  return result;
}

}  // namespace

// Paints the strip and the borders; lies under every control and lets the mouse through.
class CSkinFrame::FramePainter : public QWidget {
 public:
  explicit FramePainter(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!loaded_) {  // the strip bitmaps are read once, at the first painting
      left_ = LoadSkinImage(SkinPath("NcTitleLeft.bmp"));
      middle_ = LoadSkinImage(SkinPath("NcTitleMiddle.bmp"));
      right_ = LoadSkinImage(SkinPath("NcTitleRight.bmp"));
      loaded_ = true;
    }
    QPainter painter(this);
    const FramePaint plan = PlanFramePaint(width(), height());
    // Only the first 10 × 6 pixels of the end bitmaps are copied, unscaled, while the middle
    // bitmap is stretched whole over its rectangle.
    const QRect end(0, 0, kFrameStripEnd, kFrameTop);
    if (!left_.isNull()) painter.drawImage(ToQRect(plan.stripLeft), left_, end);
    if (!middle_.isNull()) painter.drawImage(ToQRect(plan.stripMiddle), middle_);
    if (!right_.isNull()) painter.drawImage(ToQRect(plan.stripRight), right_, end);
    // A horizontal line from (0, 98) to (300, 98) is drawn to (299, 98); the coordinate that does
    // not change has nothing taken off it.
    for (const FrameLine& line : plan.lines) {
      painter.setPen(line.inner ? kInnerBorder : kOuterBorder);
      // The end point of a frame line is not part of it.
      painter.drawLine(line.x1, line.y1, line.x2 - (line.x2 > line.x1), line.y2 - (line.y2 > line.y1));
    }
  }

 private:
  bool loaded_ = false;
  QImage left_, middle_, right_;
};

// An edge or corner of the window: a press starts a sizing drag of its edges.
class CSkinFrame::SizeGrip : public QWidget {
 public:
  SizeGrip(QWidget* window, int edges) : QWidget(window), edges_(edges) { setCursor(CursorFor(edges)); }
  int Edges() const { return edges_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QWidget* top = window();
    // Where there is a window manager, startSystemResize hands the drag over. Only when there is
    // none, or it declines, does the grip track the drag itself from the press point and the
    // starting geometry.
    if (top->windowHandle() && WindowManagerPresent() && top->windowHandle()->startSystemResize(QtEdges(edges_)))
      return;
    resizing_ = true;
    startCursor_ = event->globalPosition().toPoint();
    startGeometry_ = top->geometry();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!resizing_) return;
    // Each move resizes from the geometry at the press and the total offset since the press,
    // limited by the window's own minimum size.
    const QPoint delta = event->globalPosition().toPoint() - startCursor_;
    QWidget* top = window();
    const QSize minimum = top->minimumSize();
    top->setGeometry(ToQRect(ResizeByEdges(ToPixelRect(startGeometry_), edges_, delta.x(), delta.y(),
                                           minimum.width(), minimum.height())));
  }
  void mouseReleaseEvent(QMouseEvent*) override { resizing_ = false; }

 private:
  const int edges_;
  bool resizing_ = false;
  QPoint startCursor_;
  QRect startGeometry_;
};

CSkinFrame::CSkinFrame(QWidget& window, int titleRowHeight)
    : QObject(&window), window_(window), titleRowHeight_(titleRowHeight), painter_(new FramePainter(&window)) {
  window_.setWindowFlag(Qt::FramelessWindowHint);
  // The contents margins equal the frame's widths, so layouts and contentsRect stay inside the
  // strip and borders.
  window_.setContentsMargins(kFrameSide, kFrameTop, kFrameSide, kFrameSide);
  // Built at zero size only to get each grip's edge flags; Place gives the grips their real
  // rectangles, in the same order.
  const std::vector<SizingGrip> plan = PlanSizingGrips(0, 0, kGripThickness, kGripCorner);
  for (std::size_t i = 0; i < grips_.size(); ++i) grips_[i] = new SizeGrip(&window, plan[i].edges);
  window_.installEventFilter(this);
  Place();
}

void CSkinFrame::Place() {
  painter_->setGeometry(window_.rect());
  // Lowered so the painter stays beneath every control; the grips are raised so they stay above
  // them.
  painter_->lower();
  const std::vector<SizingGrip> plan = PlanSizingGrips(window_.width(), window_.height(), kGripThickness, kGripCorner);
  const bool sizable = !IsMaximized() && !window_.isMinimized();
  for (std::size_t i = 0; i < grips_.size(); ++i) {
    grips_[i]->setGeometry(ToQRect(plan[i].rect));
    grips_[i]->setVisible(sizable);
    grips_[i]->raise();
  }
}

bool CSkinFrame::IsMaximized() const { return ownMaximized_ || window_.isMaximized(); }

QRect CSkinFrame::NormalGeometry() const {
  if (ownMaximized_) return ownNormalGeometry_;
  // A window that the window manager has maximised or minimised gives its restore geometry through
  // normalGeometry.
  return window_.isMaximized() || window_.isMinimized() ? window_.normalGeometry() : window_.geometry();
}

void CSkinFrame::ToggleMaximized() { SetMaximized(!IsMaximized()); }

void CSkinFrame::SetMaximized(bool maximized) {
  if (WindowManagerPresent()) {
    window_.setWindowState(maximized ? (window_.windowState() | Qt::WindowMaximized)
                                     : (window_.windowState() & ~Qt::WindowMaximized));
    return;
  }
  // A repeated request is ignored, so the stored normal geometry is never overwritten by the
  // maximised one.
  if (maximized == ownMaximized_) return;
  if (maximized) {
    ownNormalGeometry_ = window_.geometry();
    ownMaximized_ = true;
    QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    window_.setGeometry(screen->availableGeometry());
  } else {
    ownMaximized_ = false;
    window_.setGeometry(ownNormalGeometry_);
  }
  // Called directly because the grips' visibility depends on ownMaximized_, which Qt's
  // window-state events do not reflect.
  Place();
}

bool CSkinFrame::InTitleRow(const QMouseEvent& event) const {
  // Measured from the top of the contents area, so the 6-pixel strip above it also counts as part
  // of the title row.
  return event.position().y() < window_.contentsRect().top() + titleRowHeight_;
}

void CSkinFrame::BeginMove() {
  if (window_.windowHandle() && WindowManagerPresent() && window_.windowHandle()->startSystemMove()) {
    pressed_ = false;  // the window manager has the pointer now
    return;
  }
  moving_ = !ownMaximized_;  // a window maximised by the frame stays where it is
}

bool CSkinFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      Place();
      return false;
    case QEvent::ActivationChange:
      painter_->update();
      return false;
    case QEvent::MouseButtonPress: {
      // The move starts with the first movement of the held button, so that a click and a
      // double click stay with the window and never reach the window manager's move.
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      pressed_ = true;
      moveStartCursor_ = mouse->globalPosition().toPoint();
      moveStartPosition_ = window_.pos();
      // The press is consumed, so the window's own press handling never sees it.
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!pressed_ || !(mouse->buttons() & Qt::LeftButton)) return false;
      if (!moving_) {
        // A move event with no real movement keeps the press armed without starting anything.
        if (mouse->globalPosition().toPoint() == moveStartCursor_) return true;
        // The window first catches up with the pointer: a window manager's move starts from
        // where the pointer is when it takes over.
        window_.move(moveStartPosition_ + mouse->globalPosition().toPoint() - moveStartCursor_);
        BeginMove();
      }
      // Without a window manager the window follows the pointer by the total offset since the
      // press. Once a system move has begun, pressed_ is false and later moves are let through
      // above.
      if (moving_) window_.move(moveStartPosition_ + mouse->globalPosition().toPoint() - moveStartCursor_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      pressed_ = false;
      moving_ = false;
      return false;
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A double click below the title row is left to the window.
      if (mouse->button() != Qt::LeftButton || !InTitleRow(*mouse)) return false;
      ToggleMaximized();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zv
