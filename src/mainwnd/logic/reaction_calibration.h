#pragma once
// Measuring the user's reaction time: a click track plays at a steady beat and the user presses
// a key on each click; the delay of every press after its click, in the song's own time, gives
// the milliseconds by which tags are written earlier (ReactionMs).
#include <vector>

#include "lyric/reaction_clock.h"

namespace zv {

// The click track "clicks.wav" (made at build time by tools/make_test_sounds): `clicks` clicks,
// the first at `firstSeconds`, one every `beatSeconds`, the whole track `lengthSeconds` long.
struct ClickTrack {
  double firstSeconds;
  double beatSeconds;
  int clicks;
  double lengthSeconds;
};
constexpr ClickTrack kClickTrack{1.0, 1.0, 16, 17.5};

constexpr int kCalibrationMinimumPresses = 8;

// Milliseconds from the nearest click of the track to a press at `seconds` (negative: early).
double PressDelayMs(const ClickTrack& track, double seconds);

struct ReactionStatistics {
  int presses = 0;
  double medianMs = 0.0;
  double spreadMs = 0.0;  // the median distance of the delays from their median
};
ReactionStatistics SummarizeDelays(std::vector<double> delaysMs);

// The ReactionMs of a median delay: rounded to whole milliseconds, within 0 to 1000.
int ReactionMsOfMedian(double medianMs);

}  // namespace zv
