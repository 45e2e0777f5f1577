#pragma once
// Where the pieces of the bitmap slider are painted, and which position a point stands for.
#include "ui/geometry/dib_draw_plan.h"
#include "ui/geometry/pixel_types.h"

namespace zv {

struct SliderBitmapSizes {
  int elapsedWidth = 0, elapsedHeight = 0;      // track left of the thumb
  int remainingWidth = 0, remainingHeight = 0;  // track right of the thumb
  int thumbWidth = 0, thumbHeight = 0;
};

// The track is drawn opaque in four copies: the elapsed bitmap's left margin unscaled, its middle
// stretched up to the thumb's right edge, the remaining bitmap's middle stretched from there,
// and its right margin unscaled at the right edge. Copies with an empty side draw nothing.
struct SliderPaintPlan {
  DibBlit elapsedLeftMargin;
  DibBlit elapsedMiddle;
  DibBlit remainingMiddle;
  DibBlit remainingRightMargin;
  PixelRect thumb;
};

// The pieces for a client area of clientWidth × clientHeight. The thumb travels over the width
// less both margins and its own width: offset = position × travel / rangeMax (integer division),
// kept inside 0..travel; a range maximum of 0 or less keeps the thumb at the left end.
SliderPaintPlan PlanSliderPaint(int clientWidth, int clientHeight, int leftMargin, int rightMargin,
                                const SliderBitmapSizes& sizes, int position, int rangeMax);

// The position that x stands for over the whole client width: x × rangeMax / clientWidth
// rounded half up in single precision, not clamped; 0 for an empty client area.
int SliderPositionAt(int x, int clientWidth, int rangeMax);

// value kept inside 0..rangeMax.
int ClampSliderPosition(int value, int rangeMax);

}  // namespace zv
