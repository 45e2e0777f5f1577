/*
 * Turns press times into delays from the nearest click, summarizes them by their median and their
 * median distance from it, and clamps the median into a ReactionMs value.
 */
#include "mainwnd/logic/reaction_calibration.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

double Median(std::vector<double>& values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  // For an even count the lower middle is the largest value before the nth_element position, since
  // nth_element leaves none of those above it; for example, {4,1,3,2} gives (2+3)/2 = 2.5.
  return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2.0;
}

}  // namespace

double PressDelayMs(const ClickTrack& track, double seconds) {
  const double beats = std::round((seconds - track.firstSeconds) / track.beatSeconds);
  // A press outside the clicks is measured from the end click; for example, a press at 20 s
  // against clicks at 1 to 16 s rounds to beat 19, clamps to 15, and gives 4000 ms.
  const double nearest = std::clamp(beats, 0.0, static_cast<double>(track.clicks - 1));
  return (seconds - (track.firstSeconds + nearest * track.beatSeconds)) * 1000.0;
}

ReactionStatistics SummarizeDelays(std::vector<double> delaysMs) {
  ReactionStatistics statistics;
  statistics.presses = static_cast<int>(delaysMs.size());
  if (delaysMs.empty()) return statistics;
  statistics.medianMs = Median(delaysMs);
  for (double& delay : delaysMs) delay = std::fabs(delay - statistics.medianMs);
  statistics.spreadMs = Median(delaysMs);
  return statistics;
}

int ReactionMsOfMedian(double medianMs) {
  if (!(medianMs > 0.0)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(medianMs, static_cast<double>(kLargestReactionMs))));
}

}  // namespace zv
