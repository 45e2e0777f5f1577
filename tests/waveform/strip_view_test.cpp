#include "waveform/strip_view.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using zv::StripView;

TEST(StripView, TimeAndPixelMapBothWaysAtEveryZoom) {
  const struct {
    StripView view;
    int cs;
    double x;
  } cases[] = {
      {{0, 500, 500}, 0, 0},          {{0, 500, 500}, 250, 250},      {{1000, 500, 1000}, 1250, 500},
      {{0, 30000, 600}, 15000, 300},  {{6000, 6000, 600}, 12000, 600}, {{100, 1000, 100}, 50, -5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.view.XOfTime(c.cs), c.x) << c.cs;
    EXPECT_EQ(c.view.TimeOfX(c.x), c.cs) << c.x;
  }
  EXPECT_EQ((StripView{700, 500, 0}).TimeOfX(10), 700);  // a strip without width maps to its start
}

TEST(StripView, ZoomStaysWithinFiveSecondsAndTheSong) {
  const struct {
    int span, notches, duration, zoomed;
  } cases[] = {
      {3000, 1, 30000, 2000},   {3000, -1, 30000, 4500},  {600, 2, 30000, 500},    {25000, -1, 30000, 30000},
      {3000, 0, 30000, 3000},   {500, -3, 300, 500},      {500, -3, 0, 500},       {30000, 40, 30000, 500},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::ZoomedSpan(c.span, c.notches, c.duration), c.zoomed) << c.span << " " << c.notches;
}

TEST(StripView, ZoomKeepsTheTimeUnderThePointer) {
  const StripView zoomed = zv::ZoomAt({1000, 3000, 600}, 1, 300, 30000);  // 2500 cs under x = 300
  EXPECT_EQ(zoomed.spanCs, 2000);
  EXPECT_EQ(zoomed.TimeOfX(300), 2500);
  EXPECT_EQ(zv::ZoomAt({0, 3000, 600}, 1, 0, 30000).startCs, 0);
  EXPECT_EQ(zv::ZoomAt({28000, 2000, 600}, -1, 600, 30000).startCs, 27000);  // kept inside the song's end
}

TEST(StripView, FollowsThePlayingPositionUnlessScrolledAway) {
  const StripView view{1000, 1000, 500};
  const struct {
    int previous, position, start;
  } cases[] = {
      {1500, 1600, 1000},  // still in view: the view stays
      {1990, 2010, 1910},  // played past the right edge: the position comes back 10 % in
      {1500, 200, 100},    // sought back
      {1500, 29990, 29000},// sought to the end: the view ends with the song
      {1500, 20, 0},       // sought to the start
      {500, 600, 1000},    // the user scrolled the position out of view: left where it is
  };
  for (const auto& c : cases) EXPECT_EQ(zv::FollowPosition(view, c.previous, c.position, 30000).startCs, c.start) << c.position;
}

TEST(StripView, WheelScrollsATenthOfTheSpanWithinTheSong) {
  const struct {
    int start, notches, scrolled;
  } cases[] = {{5000, 1, 4700}, {5000, -2, 5600}, {100, 1, 0}, {26900, -1, 27000}};
  for (const auto& c : cases) EXPECT_EQ(zv::Scrolled({c.start, 3000, 600}, c.notches, 30000).startCs, c.scrolled) << c.start;
}

TEST(StripView, DragMovesByTheTimeOfThePixelsRoundedAndClamped) {
  const StripView view{0, 3000, 600};  // 5 cs a pixel
  const struct {
    int original;
    double dx;
    int duration, moved;
  } cases[] = {
      {1000, 10, 30000, 1050}, {1000, -10, 30000, 950}, {1000, 0.3, 30000, 1002}, {1000, 0.5, 30000, 1003},
      {100, -40, 30000, 0},    {29990, 10, 30000, 30000}, {INT_MAX - 10, 100, 0, INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::DraggedTime(view, c.original, c.dx, c.duration), c.moved) << c.original << " " << c.dx;
}

}  // namespace
