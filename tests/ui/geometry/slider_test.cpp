#include <gtest/gtest.h>

#include "ui/geometry/slider_geometry.h"
#include "ui/geometry/slider_model.h"

namespace zv {
namespace {

constexpr PixelRect R(int x, int y, int w, int h) { return PixelRect::FromSize(x, y, w, h); }

TEST(SliderGeometry, PositionFromPointRoundsHalfUpOverTheWholeWidth) {
  struct Case {
    int x, width, rangeMax, expected;
  };
  for (const Case& c : {Case{101, 200, 100, 51},  // 50.5 rounds up
                        Case{100, 200, 100, 50}, Case{0, 200, 100, 0}, Case{200, 200, 100, 100},
                        Case{1, 3, 1, 0},           // 0.333
                        Case{2, 3, 1, 1},           // 0.667
                        Case{-1, 200, 100, 0},      // -0.5 + 0.5 truncates to 0
                        Case{-30, 200, 100, -14},   // not clamped here
                        Case{50, 48, 100, 104},     // past the right edge
                        Case{10, 0, 100, 0},        // no width
                        Case{7, 300, 3725, 87}}) {  // 86.9 in single precision
    EXPECT_EQ(SliderPositionAt(c.x, c.width, c.rangeMax), c.expected) << c.x << "/" << c.width << "×" << c.rangeMax;
  }
  EXPECT_EQ(ClampSliderPosition(-14, 100), 0);
  EXPECT_EQ(ClampSliderPosition(104, 100), 100);
  EXPECT_EQ(ClampSliderPosition(37, 100), 37);
  EXPECT_EQ(ClampSliderPosition(5, 0), 0);
}

TEST(SliderGeometry, PaintPlanSplitsTheTrackAtTheThumb) {
  const SliderBitmapSizes sizes{48, 10, 48, 10, 8, 8};
  // W 100, margins 2 + 2, thumb 8: travel 88; position 50 of 100 → offset 44.
  SliderPaintPlan plan = PlanSliderPaint(100, 10, 2, 2, sizes, 50, 100);
  EXPECT_TRUE(plan.elapsedLeftMargin.source == R(0, 0, 2, 10));
  EXPECT_TRUE(plan.elapsedLeftMargin.dest == R(0, 0, 2, 10));
  EXPECT_TRUE(plan.elapsedMiddle.source == R(2, 0, 44, 10));
  EXPECT_TRUE(plan.elapsedMiddle.dest == R(2, 0, 52, 10));
  EXPECT_TRUE(plan.remainingMiddle.source == R(2, 0, 44, 10));
  EXPECT_TRUE(plan.remainingMiddle.dest == R(54, 0, 44, 10));
  EXPECT_TRUE(plan.remainingRightMargin.source == R(46, 0, 2, 10));
  EXPECT_TRUE(plan.remainingRightMargin.dest == R(98, 0, 2, 10));
  EXPECT_TRUE(plan.thumb == R(46, 1, 8, 8));

  struct Case {
    const char* what;
    int position, rangeMax, thumbLeft;
  };
  for (const Case& c : {Case{"start", 0, 100, 2}, Case{"end", 100, 100, 90}, Case{"integer division", 1, 3, 31},
                        Case{"past the range stays at the end", 250, 100, 90},
                        Case{"below zero stays at the start", -5, 100, 2},
                        Case{"no range keeps the thumb at the start", 7, 0, 2}}) {
    plan = PlanSliderPaint(100, 10, 2, 2, sizes, c.position, c.rangeMax);
    EXPECT_EQ(plan.thumb.left, c.thumbLeft) << c.what;
    EXPECT_EQ(plan.remainingMiddle.dest.right, 98) << c.what;
  }
}

TEST(SliderModel, ClicksAndDragsMoveThePositionAndSayWhatToNotify) {
  SliderModel model;
  SliderPoint last{};
  model.RememberThumb(R(46, 1, 8, 8));

  // A press on the track starts no drag; moves then change nothing; the release jumps there.
  EXPECT_FALSE(model.Press({10, 5}));
  SliderMoveResult move = model.Move({12, 5}, 100, last);
  EXPECT_TRUE(move.startLeaveTracking);
  EXPECT_FALSE(move.dragged);
  EXPECT_EQ(model.Position(), 0);
  EXPECT_TRUE(model.Release({12, 5}, 100, 10));
  EXPECT_EQ(model.Position(), 12);

  // Without a thumb drag nothing holds the mouse: a release off the slider is not the slider's.
  for (SliderPoint off : {SliderPoint{100, 5}, SliderPoint{-1, 5}, SliderPoint{30, 10}, SliderPoint{30, -1}}) {
    EXPECT_FALSE(model.Press({30, 5}));
    EXPECT_FALSE(model.Release(off, 100, 10)) << off.x << "," << off.y;
    EXPECT_EQ(model.Position(), 12) << off.x << "," << off.y;
  }

  // A press on the thumb drags; the drag clamps at both ends.
  EXPECT_TRUE(model.Press({50, 5}));
  EXPECT_TRUE(model.Dragging());
  EXPECT_FALSE(model.SetPosition(3));  // the timer does not fight the user
  move = model.Move({150, 5}, 100, last);
  EXPECT_TRUE(move.dragged);
  EXPECT_FALSE(move.startLeaveTracking);
  EXPECT_EQ(model.Position(), 100);
  move = model.Move({-20, 5}, 100, last);
  EXPECT_EQ(model.Position(), 0);
  EXPECT_TRUE(model.Release({-20, 5}, 100, 10));  // the drag holds the mouse: counts off the slider
  EXPECT_FALSE(model.Dragging());
  EXPECT_EQ(model.Position(), 0);

  EXPECT_TRUE(model.SetPosition(250));  // taken as it is
  EXPECT_EQ(model.Position(), 250);
}

TEST(SliderModel, RepeatedMovesAtOnePointAndTheHotThumb) {
  SliderModel model;
  SliderPoint last{};
  model.RememberThumb(R(2, 1, 8, 8));

  EXPECT_TRUE(model.Move({0, 0}, 100, last).ignored);  // the shared point starts at (0, 0)
  EXPECT_FALSE(model.Move({5, 5}, 100, last).ignored);
  EXPECT_TRUE(model.ThumbHot());
  EXPECT_TRUE(model.Move({5, 5}, 100, last).ignored);
  EXPECT_FALSE(model.Move({50, 5}, 100, last).ignored);
  EXPECT_FALSE(model.ThumbHot());
  EXPECT_TRUE((last == SliderPoint{50, 5}));

  model.Leave();
  EXPECT_FALSE(model.Hovering());
  EXPECT_TRUE(model.Move({51, 5}, 100, last).startLeaveTracking);

  model.SetInactive(true);
  EXPECT_FALSE(model.Press({5, 5}));
  EXPECT_TRUE(model.Move({6, 5}, 100, last).ignored);
  EXPECT_FALSE(model.Release({6, 5}, 100, 10));
}

}  // namespace
}  // namespace zv
