#pragma once

namespace zv {

// Where the song is now, read at the moment of the request: the media-player wrapper
// implements it; 0.0 when no song is open.
class PlaybackClock {
 public:
  virtual ~PlaybackClock() = default;
  virtual double CurrentPosition() = 0;
  // How fast the song plays: song seconds per second (1.0 normal).
  virtual double Rate() { return 1.0; }
};

// The position that a clock stood at when it was read, at that clock's rate: the moment of a key
// that is acted on a little later.
class PositionReadBefore : public PlaybackClock {
 public:
  PositionReadBefore(PlaybackClock& clock, double position) : clock_(clock), position_(position) {}
  double CurrentPosition() override { return position_; }
  double Rate() override { return clock_.Rate(); }

 private:
  PlaybackClock& clock_;
  double position_;
};

}  // namespace zv
