#pragma once
#include <string>

#include "lyric/playback_clock.h"

namespace zv {

// What the lyric document needs of the media-player wrapper: the playing position for tagging,
// and opening a song by path.
class SongPlayer : public PlaybackClock {
 public:
  // Opens the song in the player; false when no player control is bound. A file that the
  // player cannot play still counts as opened.
  virtual bool OpenSong(const std::string& path) = 0;
};

}  // namespace zv
