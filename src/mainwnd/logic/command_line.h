#pragma once
// The editor's command line: the switch "-quit", or a song path followed by a lyric path.
#include <string>
#include <vector>

namespace zv {

struct CommandLine {
  bool valid = false;  // "-quit", or both paths given
  bool quit = false;
  std::string song;
  std::string lyric;
  // A single argument: a lyric or a song to open the usual way (not host mode); `valid` is false.
  std::string file;
};

// Parses the arguments after the program path, as the shell split them (so quotes around
// paths are already gone). "-quit" anywhere wins and nothing else is read. Otherwise the first
// argument is the song and the rest of the line, re-joined with blanks and trimmed, the lyric:
// a lyric path with blanks that reached the program unquoted arrives whole. Valid only when
// both are non-empty. A single argument (other than "-quit") is `file` instead.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace zv
