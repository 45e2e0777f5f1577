/*
 * Checks the reaction-time calibration against fixed cases: the signed delay of a press from the
 * nearest click of kClickTrack, the summary of many delays as a press count, median and spread,
 * and the rounding of a median into the stored reaction in whole milliseconds.
 */
#include "mainwnd/logic/reaction_calibration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zv::kClickTrack;

TEST(ReactionCalibration, APressCountsFromTheNearestClick) {
  const struct {
    double seconds;
    double delayMs;
  } cases[] = {
      {1.25, 250},   {2.0, 0},     {2.9, -100},  // early for the click at 3.0
      {0.2, -800},   // before the first click
      {16.4, 400},   {17.4, 1400},  // after the last click (at 16.0)
  };
  for (const auto& c : cases) EXPECT_NEAR(zv::PressDelayMs(kClickTrack, c.seconds), c.delayMs, 1e-6) << c.seconds;
}

// Each expected spread is the median distance from the median: for the eight steady delays around
// 200 the distances sort to 0, 0, 5, 5, 10, 10, 20, 20, giving 7.5.
TEST(ReactionCalibration, TheMedianAndSpreadStandAgainstStrayPresses) {
  const struct {
    std::vector<double> delays;
    double median;
    double spread;
  } cases[] = {
      {{}, 0, 0},
      {{180}, 180, 0},
      {{200, 180, 220, 190, 210, 200, 205, 195}, 200, 7.5},
      {{200, 180, 220, 190, 210, 200, 205, 900}, 202.5, 10},  // one stray press moves little
      {{-40, -20, -30, -10, 0, -50, -25, -35, -15}, -25, 10},
  };
  for (const auto& c : cases) {
    zv::ReactionStatistics statistics = zv::SummarizeDelays(c.delays);
    EXPECT_EQ(statistics.presses, static_cast<int>(c.delays.size()));
    EXPECT_DOUBLE_EQ(statistics.medianMs, c.median);
    EXPECT_DOUBLE_EQ(statistics.spreadMs, c.spread);
  }
}

TEST(ReactionCalibration, TheStoredReactionIsTheRoundedMedianWithinRange) {
  const struct {
    double median;
    int stored;
  } cases[] = {{202.5, 203}, {202.4, 202}, {0, 0}, {-25, 0}, {999.6, 1000}, {1400, 1000}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(zv::ReactionMsOfMedian(c.median), c.stored) << c.median;
}

}  // namespace
