/*
 * Connects an AnchorSet to Qt widgets. Add records each control's rectangle relative to the origin
 * of the window's contents. The event filter turns each window resize into a size change plus the
 * edges that were dragged. It then moves the controls to the rectangles the set returns, shifted
 * back by that origin.
 */
#include "ui/resize_anchors.h"

#include <QEvent>
#include <QWidget>

#include "ui/geometry/window_frame.h"

namespace zv {
namespace {

PixelRect ToPixelRect(const QRect& r) { return PixelRect::FromSize(r.x(), r.y(), r.width(), r.height()); }

}  // namespace

ResizeAnchors::ResizeAnchors(QWidget& window)
    : QObject(&window), window_(window), previousGeometry_(window.geometry()) {
  window_.installEventFilter(this);
}

void ResizeAnchors::Add(int id, QWidget* control, int leftDrag, int rightDrag, int topDrag, int bottomDrag,
                        int flags) {
  if (!control) return;
  const QRect client = control->geometry().translated(-window_.contentsRect().topLeft());
  anchors_.Add(id, leftDrag, rightDrag, topDrag, bottomDrag, flags, ToPixelRect(client));
  controls_[id] = control;
  // Resets the baseline, so the next resize is measured from the geometry at which this control
  // was recorded.
  previousGeometry_ = window_.geometry();
}

bool ResizeAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::Resize) return false;
  const QRect geometry = window_.geometry();
  const int edges = SizingEdgesOf(ToPixelRect(previousGeometry_), ToPixelRect(geometry));
  const QSize change = geometry.size() - previousGeometry_.size();
  previousGeometry_ = geometry;
  const QPoint origin = window_.contentsRect().topLeft();
  for (const AnchorMove& move : anchors_.Resize(change.width(), change.height(), edges)) {
    QWidget* control = controls_[move.id];
    control->setGeometry(origin.x() + move.rect.left, origin.y() + move.rect.top, move.rect.Width(),
                         move.rect.Height());
  }
  // Returns false so that the window still gets the resize, after the controls have moved.
  return false;
}

}  // namespace zv
