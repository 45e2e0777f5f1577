/*
 * Turns the argument list into a CommandLine. "-quit" takes priority, a single argument is a file
 * to open, and two or more arguments are a song followed by a lyric.
 */
#include "mainwnd/logic/command_line.h"

#include <algorithm>

namespace zv {
namespace {

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  // Example: "  a b \n" gives "a b", and an all-blank string gives an empty one.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (std::find(arguments.begin(), arguments.end(), "-quit") != arguments.end()) {
    line.valid = true;
    line.quit = true;
    return line;
  }
  if (arguments.empty()) return line;
  if (arguments.size() == 1) {
    line.file = arguments[0];
    return line;
  }
  line.song = arguments[0];
  std::string rest;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (i > 1) rest += ' ';
    // Example: {"s.mp3", "my", "song.lrc"} gives the lyric "my song.lrc".
    rest += arguments[i];
  }
  line.lyric = Trimmed(rest);
  line.valid = !line.song.empty() && !line.lyric.empty();
  // When the pair is invalid, both fields are cleared, so callers never see half a pair.
  if (!line.valid) {
    line.song.clear();
    line.lyric.clear();
  }
  return line;
}

}  // namespace zv
