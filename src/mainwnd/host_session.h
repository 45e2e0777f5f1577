#pragma once
// The application-wide values around the main window, which outlive it.
#include <string>

namespace zv {

struct HostSession {
  // The editor works on a song and lyric handed over by the host player: saving goes back to
  // that lyric file without asking, and open, save and upload are off. Cleared at start-up when
  // the command line carries no song/lyric pair.
  int hostMode = 1;
  // The pair from the command line (or accepted from the host player).
  std::string currentSong;
  std::string currentLyric;
  // The pair of the last hand-over, kept until the user answers the import question.
  std::string incomingSong;
  std::string incomingLyric;
};

}  // namespace zv
