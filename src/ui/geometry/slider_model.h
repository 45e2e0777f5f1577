#pragma once
// The state of the bitmap slider and what its mouse messages do to it, apart from any window:
// the widget turns the answers into repaints, mouse tracking and notifications to its owner.
#include "ui/geometry/pixel_types.h"

namespace zv {

struct SliderPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const SliderPoint& a, const SliderPoint& b) { return a.x == b.x && a.y == b.y; }
};

// What a mouse move asks the window to do.
struct SliderMoveResult {
  bool ignored = false;             // same point as the last move, or the slider is inactive
  bool startLeaveTracking = false;  // the cursor came in: watch for it leaving
  bool dragged = false;             // the position followed the drag: repaint and notify (sent, wParam 1)
};

class SliderModel {
 public:
  int RangeMax() const { return rangeMax_; }
  void SetRangeMax(int rangeMax) { rangeMax_ = rangeMax; }
  int Position() const { return position_; }
  bool Dragging() const { return dragging_; }
  bool ThumbHot() const { return thumbHot_; }
  bool Hovering() const { return hovering_; }
  bool Inactive() const { return inactive_; }
  void SetInactive(bool inactive) { inactive_ = inactive; }

  // Takes the value as it is (no clamping); false, and nothing changes, while dragging.
  bool SetPosition(int value);

  // Where the thumb was last painted; presses inside it start a drag.
  const PixelRect& ThumbRect() const { return thumbRect_; }
  void RememberThumb(const PixelRect& thumb) { thumbRect_ = thumb; }

  // Left button down: a press on the thumb starts a drag (true: capture the mouse). A press on the
  // track does nothing until the button is released.
  bool Press(SliderPoint point);

  // Mouse move. lastMovePoint is shared by all sliders of the process; a move to the point it
  // holds is ignored, any other move updates it.
  SliderMoveResult Move(SliderPoint point, int clientWidth, SliderPoint& lastMovePoint);

  // Left button up: the drag ends. Only a thumb drag holds the mouse, so its release counts
  // wherever it happens; any other release counts only over the client area. A release that
  // counts sets position = the point's position clamped to the range, and answers true: the
  // window must repaint and notify (posted, wParam 0). False while inactive.
  bool Release(SliderPoint point, int clientWidth, int clientHeight);

  // The cursor left the window: leave tracking is over.
  void Leave() { hovering_ = false; thumbHot_ = false; }

 private:
  int rangeMax_ = 100;
  int position_ = 0;
  bool dragging_ = false;
  bool thumbHot_ = false;
  bool hovering_ = false;
  bool inactive_ = false;
  PixelRect thumbRect_;
};

}  // namespace zv
