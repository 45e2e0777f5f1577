#pragma once
// The playing position as the user meant it: a key pressed on a sung line lands late by the
// user's reaction time, so the tag is written that much earlier. The reaction time passes in the
// user's time, so a song playing at half speed has moved on by half of it.
#include "lyric/playback_clock.h"

namespace zv {

constexpr int kLargestReactionMs = 1000;

class ReactionCompensatedClock : public PlaybackClock {
 public:
  // `reactionMs` within 0 to kLargestReactionMs.
  ReactionCompensatedClock(PlaybackClock& clock, int reactionMs) : clock_(clock), reactionMs_(reactionMs) {}
  // The position less the song time that passed during the reaction, never below zero.
  double CurrentPosition() override;
  double Rate() override { return clock_.Rate(); }

 private:
  PlaybackClock& clock_;
  int reactionMs_;
};

}  // namespace zv
