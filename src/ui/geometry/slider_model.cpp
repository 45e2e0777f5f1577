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
  thumbHot_ = thumbRect_.Contains(point.x, point.y);
  return result;
}

bool SliderModel::Release(SliderPoint point, int clientWidth) {
  if (inactive_) return false;
  position_ = ClampSliderPosition(SliderPositionAt(point.x, clientWidth, rangeMax_), rangeMax_);
  dragging_ = false;
  return true;
}

}  // namespace zv
