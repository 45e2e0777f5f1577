/*
 * Maps the slider position to the painted pieces, and a cursor x back to a position.
 * PlanSliderPaint works out the thumb offset once and builds the four track copies and the thumb
 * rectangle from it. SliderPositionAt followed by ClampSliderPosition turns a mouse point into a
 * position within the range.
 */
#include "ui/geometry/slider_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

SliderPaintPlan PlanSliderPaint(int clientWidth, int clientHeight, int leftMargin, int rightMargin,
                                const SliderBitmapSizes& sizes, int position, int rangeMax) {
  // Example: a client 200 wide, margins 5 and 5 and a thumb 10 wide give a travel of 180; position
  // 50 of 100 then gives an offset of 90.
  const int travel = clientWidth - (leftMargin + rightMargin + sizes.thumbWidth);
  long long offset = 0;
  if (rangeMax > 0 && travel > 0) {
    // The product is taken in long long so position × travel cannot overflow an int; the clamp
    // covers positions outside 0..rangeMax.
    offset = static_cast<long long>(position) * travel / rangeMax;
    offset = std::clamp<long long>(offset, 0, travel);
  }
  const int v = static_cast<int>(offset);

  SliderPaintPlan plan;
  plan.elapsedLeftMargin = {PixelRect::FromSize(0, 0, leftMargin, sizes.elapsedHeight),
                            PixelRect::FromSize(0, 0, leftMargin, sizes.elapsedHeight)};
  plan.elapsedMiddle = {
      PixelRect::FromSize(leftMargin, 0, sizes.elapsedWidth - leftMargin - rightMargin, sizes.elapsedHeight),
      PixelRect::FromSize(leftMargin, 0, v + sizes.thumbWidth, clientHeight)};
  plan.remainingMiddle = {
      PixelRect::FromSize(leftMargin, 0, sizes.remainingWidth - leftMargin - rightMargin, sizes.remainingHeight),
      PixelRect::FromSize(leftMargin + v + sizes.thumbWidth, 0, travel - v, clientHeight)};
  plan.remainingRightMargin = {
      PixelRect::FromSize(sizes.remainingWidth - rightMargin, 0, rightMargin, sizes.remainingHeight),
      PixelRect::FromSize(clientWidth - rightMargin, 0, rightMargin, sizes.remainingHeight)};
  // The thumb is centred vertically; a thumb taller than the client area gets a negative top.
  plan.thumb = PixelRect::FromSize(leftMargin + v, (clientHeight - sizes.thumbHeight) / 2, sizes.thumbWidth,
                                   sizes.thumbHeight);
  return plan;
}

int SliderPositionAt(int x, int clientWidth, int rangeMax) {
  if (clientWidth <= 0) return 0;
  // Example: x = 50 of a width of 200 with range 100 gives 25 + 0.5 = 25.5, truncated to 25; x =
  // 51 gives 26.
  const float exact = static_cast<float>(x) * static_cast<float>(rangeMax) / static_cast<float>(clientWidth) + 0.5f;
  // Far outside the range the value is cut to what an int holds; clamping follows anyway.
  if (exact >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (exact <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(exact);
}

// A negative range maximum acts as 0, so every value becomes 0.
int ClampSliderPosition(int value, int rangeMax) { return std::clamp(value, 0, std::max(rangeMax, 0)); }

}  // namespace zv
