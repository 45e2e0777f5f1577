/*
 * Checks how the transport row is driven from player state codes: which buttons each code enables,
 * which code resets the position slider, and how positions and durations are written as text.
 */
#include "mainwnd/logic/transport_display.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Codes 3, 4 and 5 each give their own set of flags; the other codes checked, a negative one
// included, give the default flags.
TEST(TransportDisplay, FlagsPerStateCode) {
  EXPECT_EQ(TransportFlagsForState(3), (TransportFlags{false, true, true, true, true}));
  EXPECT_EQ(TransportFlagsForState(4), (TransportFlags{true, false, true, true, true}));
  EXPECT_EQ(TransportFlagsForState(5), (TransportFlags{true, false, false, false, false}));
  for (int code : {0, 1, 2, 6, -1}) EXPECT_EQ(TransportFlagsForState(code), TransportFlags{}) << code;
  EXPECT_TRUE(StateResetsPositionSlider(5));
  EXPECT_FALSE(StateResetsPositionSlider(3));
}

TEST(TransportDisplay, TimeDisplaySplitsWholeSecondsBy60) {
  EXPECT_EQ(FormatTimeDisplay(0, 0), "00:00|00:00");
  EXPECT_EQ(FormatTimeDisplay(75, 3725), "01:15|62:05");
  // Another speed takes the duration's place.
  EXPECT_EQ(FormatTimeDisplay(75, 3725, 1.0), "01:15|62:05");
  EXPECT_EQ(FormatTimeDisplay(75, 3725, 0.5), "01:15 ×0.5");
  EXPECT_EQ(FormatTimeDisplay(5, 200, 0.75), "00:05 ×0.75");
}

// Truncation keeps 75.996 seconds at 99 hundredths rather than rounding up to 76.00, and minutes
// are not wrapped at an hour: 3725 seconds read 62:05.
TEST(TransportDisplay, PositionLabelTruncatesEveryPart) {
  struct Case {
    double seconds;
    const char* label;
    int centiseconds;
  };
  const Case cases[] = {
      {0.0, "[00:00.00]", 0},
      {75.996, "[01:15.99]", 7599},
      {59.999, "[00:59.99]", 5999},
      {3725.5, "[62:05.50]", 372550},
      {-1.0, "[00:00.00]", 0},  // the player never reports this; it must not show garbage
  };
  for (const auto& c : cases) {
    const TagTime time = SplitPosition(c.seconds);
    EXPECT_EQ(FormatPositionLabel(time), c.label) << c.seconds;
    EXPECT_EQ(time.Centiseconds(), c.centiseconds) << c.seconds;
  }
}

}  // namespace
}  // namespace zv
