#pragma once
// "zvlrc handover SONG LYRIC": hands a song and its lyric to the running editor of this user as
// the host player does, so host mode can be tried without the player.
#include <cstdio>
#include <string>
#include <vector>

namespace zv {

inline constexpr char kHandoverCommand[] = "handover";

// Runs the subcommand with the arguments after "handover". Exit status: 0 the editor answered
// (or there was nothing to send), 1 no editor answered, 2 a bad command line.
int RunHandover(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

}  // namespace zv
