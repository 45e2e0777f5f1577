/*
 * Applies mouse events to SliderModel. Press may start a thumb drag; Move updates hover, the
 * dragged position and the hot thumb; Release ends the drag and may jump the position. Both
 * position changes go through SliderPositionAt and then ClampSliderPosition.
 */
#include "ui/geometry/slider_model.h"

#include "ui/geometry/slider_geometry.h"

namespace zv {

bool SliderModel::SetPosition(int value) {
  if (dragging_) return false;
  position_ = value;
  return true;
}

bool SliderModel::Press(SliderPoint point) {
  if (inactive_) return false;
  dragging_ = thumbRect_.Contains(point.x, point.y);
  return dragging_;
}

SliderMoveResult SliderModel::Move(SliderPoint point, int clientWidth, SliderPoint& lastMovePoint) {
  SliderMoveResult result;
  // This check comes before the hover flag, so a repeated point cannot start leave tracking.
  if (inactive_ || point == lastMovePoint) {
    result.ignored = true;
    return result;
  }
  if (!hovering_) {
    hovering_ = true;
    result.startLeaveTracking = true;
  }
  lastMovePoint = point;
  if (dragging_) {
    position_ = ClampSliderPosition(SliderPositionAt(point.x, clientWidth, rangeMax_), rangeMax_);
    result.dragged = true;
  }
  // thumbRect_ changes only through RememberThumb, so during a drag this tests the last remembered
  // thumb.
  thumbHot_ = thumbRect_.Contains(point.x, point.y);
  return result;
}

bool SliderModel::Release(SliderPoint point, int clientWidth, int clientHeight) {
  if (inactive_) return false;
  const bool captured = dragging_;
  dragging_ = false;
  // A release on the track inside the client area jumps the thumb to the released point.
  if (!captured && !PixelRect{0, 0, clientWidth, clientHeight}.Contains(point.x, point.y)) return false;
  position_ = ClampSliderPosition(SliderPositionAt(point.x, clientWidth, rangeMax_), rangeMax_);
  return true;
}

}  // namespace zv
