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

}  // namespace zv
