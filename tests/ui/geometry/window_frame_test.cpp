/*
 * Tests the plain geometry behind a custom window frame: how the top strip and the border lines
 * are painted, where the sizing grips lie, how dragging edges resizes a rectangle down to a
 * minimum size, and which edges a change of geometry moved. Each test calls one free function with
 * fixed numbers and compares the result with values worked out by hand.
 */
#include "ui/geometry/window_frame.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(WindowFrame, TopStripEndsAreCopiedAndTheMiddleStretchedBetweenThem) {
  // For a width of 450 the two 10-pixel ends sit at 0 and 440, leaving 450 − 2 × 10 = 430 for the
  // stretched middle; all three pieces are 6 high.
  const FramePaint plan = PlanFramePaint(450, 500);
  EXPECT_EQ(plan.stripLeft, PixelRect::FromSize(0, 0, 10, 6));
  EXPECT_EQ(plan.stripMiddle, PixelRect::FromSize(10, 0, 430, 6));
  EXPECT_EQ(plan.stripRight, PixelRect::FromSize(440, 0, 10, 6));
}

TEST(WindowFrame, BordersAreTwoPassesInnerPenFirstBelowTheStrip) {
  const FramePaint plan = PlanFramePaint(450, 500);
  ASSERT_EQ(plan.lines.size(), 6u);
  // The order matters: the three inner lines come first (right at 448, bottom at 498, left at 1),
  // then the outer ones at 449, 499 and 0. The side lines start at y 6, just under the strip, and
  // there is no top line.
  const FrameLine expected[] = {
      {448, 6, 448, 500, true}, {0, 498, 450, 498, true}, {1, 6, 1, 500, true},
      {449, 6, 449, 500, false}, {0, 499, 450, 499, false}, {0, 6, 0, 500, false},
  };
  for (std::size_t i = 0; i < 6; ++i) {
    const FrameLine& l = plan.lines[i];
    EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2, l.inner),
              std::tie(expected[i].x1, expected[i].y1, expected[i].x2, expected[i].y2, expected[i].inner))
        << i;
  }
}

TEST(WindowFrame, GripsCoverTheEdgesAndCornersWithoutOverlapping) {
  // A 300 × 200 window whose edge grips are 4 thick and whose corner grips reach 12 along each
  // side: (290, 5) lies within 12 of the right edge and so is a corner.
  const std::vector<SizingGrip> grips = PlanSizingGrips(300, 200, 4, 12);
  // Returns the edges of the one grip holding the point, or kEdgeNone when none does; it also
  // fails the test if two grips overlap there.
  auto edgesAt = [&](int x, int y) {
    int found = kEdgeNone, count = 0;
    for (const SizingGrip& g : grips)
      if (g.rect.Contains(x, y)) found = g.edges, ++count;
    EXPECT_LE(count, 1) << x << "," << y;
    return found;
  };
  EXPECT_EQ(edgesAt(0, 0), kEdgeLeft | kEdgeTop);
  EXPECT_EQ(edgesAt(299, 199), kEdgeRight | kEdgeBottom);
  EXPECT_EQ(edgesAt(290, 5), kEdgeRight | kEdgeTop);
  EXPECT_EQ(edgesAt(5, 190), kEdgeLeft | kEdgeBottom);
  EXPECT_EQ(edgesAt(150, 3), kEdgeTop);
  EXPECT_EQ(edgesAt(150, 196), kEdgeBottom);
  EXPECT_EQ(edgesAt(0, 100), kEdgeLeft);
  EXPECT_EQ(edgesAt(299, 100), kEdgeRight);
  EXPECT_EQ(edgesAt(150, 100), kEdgeNone);
  // y 4 is the first row past the 4-pixel top grip.
  EXPECT_EQ(edgesAt(150, 4), kEdgeNone);
}

TEST(WindowFrame, DraggingEdgesMovesOnlyThemAndStopsAtTheMinimumSize) {
  // The rectangle is left, top, right, bottom, so it is 500 − 100 = 400 wide and 600 − 100 = 500
  // high.
  const PixelRect start{100, 100, 500, 600};  // 400 × 500
  struct Case {
    int edges, dx, dy;
    PixelRect expected;
  } cases[] = {
      {kEdgeRight, 30, 99, {100, 100, 530, 600}},
      {kEdgeLeft, -30, 0, {70, 100, 500, 600}},
      {kEdgeTop, 0, 20, {100, 120, 500, 600}},
      {kEdgeBottom | kEdgeRight, 10, 20, {100, 100, 510, 620}},
      {kEdgeLeft | kEdgeTop, -5, -6, {95, 94, 500, 600}},
      {kEdgeLeft, 200, 0, {150, 100, 500, 600}},     // stops at 350 wide
      {kEdgeRight, -200, 0, {100, 100, 450, 600}},
      {kEdgeTop, 0, 200, {100, 200, 500, 600}},      // stops at 400 high
      {kEdgeBottom, 0, -200, {100, 100, 500, 500}},
  };
  // Only the named edges move: the right edge ignores dy 99. A left drag of +200 would leave 300
  // wide, so the edge stops at 500 − 350 = 150; a top drag of +200 stops at 600 − 400 = 200.
  for (const Case& c : cases)
    EXPECT_EQ(ResizeByEdges(start, c.edges, c.dx, c.dy, 350, 400), c.expected) << c.edges << " " << c.dx << " " << c.dy;
}

TEST(WindowFrame, SizingEdgesFollowFromTheChangeOfGeometry) {
  const PixelRect before{100, 100, 500, 600};
  struct Case {
    PixelRect after;
    int edges;
  } cases[] = {
      {{100, 100, 500, 600}, kEdgeNone},
      {{140, 150, 540, 650}, kEdgeNone},  // a move
      {{100, 100, 530, 600}, kEdgeRight},
      {{70, 100, 500, 600}, kEdgeLeft},
      {{100, 90, 500, 600}, kEdgeTop},
      {{100, 100, 500, 610}, kEdgeBottom},
      {{70, 90, 500, 600}, kEdgeLeft | kEdgeTop},
      {{100, 100, 530, 610}, kEdgeRight | kEdgeBottom},
      {{0, 0, 1280, 800}, kEdgeRight | kEdgeBottom},  // a maximise moves both sides
  };
  // A change that keeps the size gives kEdgeNone. In the last case every side changes, and the
  // expected answer is still only right and bottom.
  for (const Case& c : cases)
    EXPECT_EQ(SizingEdgesOf(before, c.after), c.edges) << c.after.left << "," << c.after.top << "," << c.after.right;
}

}  // namespace
}  // namespace zv
