/*
 * Draws a bitmap slider and turns mouse input into changes of position. model_ holds the position,
 * the range, and the hover, drag and inactive state. PlanSliderPaint turns the position into
 * pieces of the two track bitmaps and a thumb rectangle. The mouse handlers feed points to the
 * model, then repaint, or notify the parent, when it reports a drag or a release.
 */
#include "ui/slider_wnd.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/messages/messages.h"
#include "ui/geometry/slider_geometry.h"

namespace {

// The last mouse-move point seen by any slider: a move to it again does nothing.
zv::SliderPoint lastMovePoint;

zv::SliderPoint PointOf(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return zv::SliderPoint{p.x(), p.y()};
}

constexpr zv::ColorRef kThumbKey = 0;  // black around the thumb is see-through

}  // namespace

CSliderWnd::CSliderWnd() {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

bool CSliderWnd::Create(const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setGeometry(rect);
  id_ = id;
  show();
  return true;
}

void CSliderWnd::SetBitmaps(const std::string& remainingTrack, const std::string& elapsedTrack,
                            const std::string& thumb, const std::string& hotThumb, const std::string& inactiveThumb,
                            const std::string& inactiveTrack) {
  remaining_.Load(remainingTrack);
  elapsed_.Load(elapsedTrack);
  thumb_.Load(thumb);
  hotThumb_.Load(hotThumb);
  inactiveThumb_.Load(inactiveThumb);
  inactiveTrack_.Load(inactiveTrack);
  if (remaining_.IsLoaded()) resize(remaining_.Width(), remaining_.Height());
  update();
}

void CSliderWnd::SetTipText(const QString& text) {
  // A tip set while there was no text waits for the next mouse event to be installed; one that
  // replaces existing text is installed at once.
  const bool hadText = !tipText_.isEmpty();
  tipText_ = text;
  if (hadText) {
    setToolTip(text);
    tooltipShown_ = true;
  }
}

void CSliderWnd::SetPos(int value) {
  if (model_.SetPosition(value)) update();
}

void CSliderWnd::SetRangeMax(int rangeMax) {
  model_.SetRangeMax(rangeMax);
  update();
}

void CSliderWnd::SetInactive(bool inactive) {
  model_.SetInactive(inactive);
  setCursor(inactive ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

void CSliderWnd::PaintTrack(QPainter& painter) {
  const zv::SliderBitmapSizes sizes{elapsed_.Width(),   elapsed_.Height(), remaining_.Width(),
                                    remaining_.Height(), thumb_.Width(),    thumb_.Height()};
  const zv::SliderPaintPlan plan =
      zv::PlanSliderPaint(width(), height(), kLeftMargin, kRightMargin, sizes, model_.Position(), model_.RangeMax());
  elapsed_.DrawPart(painter, plan.elapsedLeftMargin.dest, plan.elapsedLeftMargin.source);
  elapsed_.DrawPart(painter, plan.elapsedMiddle.dest, plan.elapsedMiddle.source);
  remaining_.DrawPart(painter, plan.remainingMiddle.dest, plan.remainingMiddle.source);
  remaining_.DrawPart(painter, plan.remainingRightMargin.dest, plan.remainingRightMargin.source);

  const zv::PixelRect& t = plan.thumb;
  const CDib* look = &thumb_;
  // An inactive slider stretches its own track over the whole widget, on top of the normal one,
  // and its thumb look takes the place of both the normal and the hot ones.
  if (model_.Inactive()) {
    inactiveTrack_.Draw(painter, 0, 0, width(), height(), false, 0, zv::kDibDrawStretch);
    look = &inactiveThumb_;
  } else if (model_.Dragging() || model_.ThumbHot()) {
    look = &hotThumb_;
  }
  look->Draw(painter, t.left, t.top, t.Width(), t.Height(), true, kThumbKey, zv::kDibDrawStretch);
  // Stored after each paint, so model_ holds the thumb where it was last drawn.
  model_.RememberThumb(t);
}

void CSliderWnd::paintEvent(QPaintEvent*) {
  // Painted off screen first, then shown in one copy, so no half-drawn slider is ever seen.
  QImage offscreen(size(), QImage::Format_ARGB32_Premultiplied);
  // Cleared to transparent, so any part the bitmaps leave undrawn shows what lies beneath the
  // widget.
  offscreen.fill(Qt::transparent);
  {
    QPainter painter(&offscreen);
    PaintTrack(painter);
  }
  QPainter(this).drawImage(0, 0, offscreen);
}

void CSliderWnd::RelayToTooltip() {
  if (tooltipShown_ || tipText_.isEmpty()) return;
  setToolTip(tipText_);
  tooltipShown_ = true;
}

void CSliderWnd::Notify(bool dragging) {
  auto* owner = dynamic_cast<zv::MessageTarget*>(parentWidget());
  // The slider's own address is the message's second parameter, so the owner can tell which slider
  // moved.
  const auto self = reinterpret_cast<zv::LPARAM>(this);
  // Drag steps use SendMessage with 1 as the first parameter and the end of a drag uses
  // PostMessage with 0; the owner tells them apart by that value.
  if (dragging) {
    zv::SendMessage(owner, zv::WM_SLIDER_MOVED, 1, self);
  } else {
    zv::PostMessage(owner, zv::WM_SLIDER_MOVED, 0, self);
  }
}

void CSliderWnd::mousePressEvent(QMouseEvent* event) {
  RelayToTooltip();
  if (event->button() == Qt::LeftButton) model_.Press(PointOf(event));
}

void CSliderWnd::mouseMoveEvent(QMouseEvent* event) {
  RelayToTooltip();
  const bool wasHot = model_.ThumbHot();
  // When the result is marked ignored, both the repaint and the notification are skipped.
  const zv::SliderMoveResult result = model_.Move(PointOf(event), width(), lastMovePoint);
  if (result.ignored) return;
  if (result.dragged) {
    update();
    Notify(true);
  }
  // A change of hover alone, without a drag, still repaints, so the hot thumb appears or goes
  // away.
  if (model_.ThumbHot() != wasHot) update();
}

void CSliderWnd::mouseReleaseEvent(QMouseEvent* event) {
  RelayToTooltip();
  // Only a left release that model_ accepts repaints and posts the final position.
  if (event->button() != Qt::LeftButton || !model_.Release(PointOf(event), width(), height())) return;
  update();
  Notify(false);
}

void CSliderWnd::leaveEvent(QEvent*) {
  // Leaving always repaints, so that a hot thumb is dropped.
  model_.Leave();
  update();
}
