/*
 * Works out the frame as plain rectangles and flags, and draws nothing. It gives the strip pieces
 * and border lines to paint, the eight rectangles where a press starts a sizing drag, the
 * rectangle that a drag of given edges produces, and which edges a change of geometry implies. The
 * Qt frame and anchor code pass window sizes in and apply the results.
 */
#include "ui/geometry/window_frame.h"

#include <algorithm>

namespace zv {

FramePaint PlanFramePaint(int width, int height) {
  FramePaint plan;
  plan.stripLeft = PixelRect::FromSize(0, 0, kFrameStripEnd, kFrameTop);
  // The middle spans what the two 10-pixel ends leave: a 300-wide window gets a middle starting at
  // x 10 that is 280 wide.
  plan.stripMiddle = PixelRect::FromSize(kFrameStripEnd, 0, width - 2 * kFrameStripEnd, kFrameTop);
  plan.stripRight = PixelRect::FromSize(width - kFrameStripEnd, 0, kFrameStripEnd, kFrameTop);
  // i runs 1 then 0, so the inner lines, one pixel in from the edge, are pushed before the outer
  // lines on the edge itself.
  for (int i = 1; i >= 0; --i) {
    const bool inner = i == 1;
    plan.lines.push_back({width - i - 1, kFrameTop, width - i - 1, height, inner});
    plan.lines.push_back({0, height - i - 1, width, height - i - 1, inner});
    plan.lines.push_back({i, kFrameTop, i, height, inner});
  }
  return plan;
}

std::vector<SizingGrip> PlanSizingGrips(int width, int height, int thickness, int corner) {
  // A side shorter than two corners gets an edge grip of zero length rather than a negative one;
  // the corners themselves are not clamped and may overlap.
  const int innerWidth = std::max(0, width - 2 * corner);
  const int innerHeight = std::max(0, height - 2 * corner);
  return {
      {kEdgeLeft | kEdgeTop, PixelRect::FromSize(0, 0, corner, corner)},
      {kEdgeRight | kEdgeTop, PixelRect::FromSize(width - corner, 0, corner, corner)},
      {kEdgeLeft | kEdgeBottom, PixelRect::FromSize(0, height - corner, corner, corner)},
      {kEdgeRight | kEdgeBottom, PixelRect::FromSize(width - corner, height - corner, corner, corner)},
      {kEdgeTop, PixelRect::FromSize(corner, 0, innerWidth, thickness)},
      {kEdgeBottom, PixelRect::FromSize(corner, height - thickness, innerWidth, thickness)},
      {kEdgeLeft, PixelRect::FromSize(0, corner, thickness, innerHeight)},
      {kEdgeRight, PixelRect::FromSize(width - thickness, corner, thickness, innerHeight)},
  };
}

PixelRect ResizeByEdges(const PixelRect& start, int edges, int dx, int dy, int minWidth, int minHeight) {
  PixelRect r = start;
  // Each moved edge is clamped against the opposite edge of start: with left 100, right 400,
  // minWidth 200 and dx 150, left stops at 200.
  if (edges & kEdgeLeft) r.left = std::min(start.left + dx, start.right - minWidth);
  if (edges & kEdgeRight) r.right = std::max(start.right + dx, start.left + minWidth);
  if (edges & kEdgeTop) r.top = std::min(start.top + dy, start.bottom - minHeight);
  if (edges & kEdgeBottom) r.bottom = std::max(start.bottom + dy, start.top + minHeight);
  return r;
}

int SizingEdgesOf(const PixelRect& before, const PixelRect& after) {
  // On each axis whose size changed, the near edge counts when it alone moved; otherwise (the far
  // edge alone, or both, as a maximise does) the far edge.
  int edges = kEdgeNone;
  if (before.Width() != after.Width())
    edges |= before.left != after.left && before.right == after.right ? kEdgeLeft : kEdgeRight;
  if (before.Height() != after.Height())
    edges |= before.top != after.top && before.bottom == after.bottom ? kEdgeTop : kEdgeBottom;
  return edges;
}

}  // namespace zv
