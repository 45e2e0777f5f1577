#pragma once
// zvlrc: the lyric editor's own reading and writing of lyric files, applied from a shell.
#include <cstdio>
#include <string>
#include <vector>

namespace zv {

// Runs zvlrc with the arguments after the program name; output goes to `out`, messages to
// `err`. Returns the exit status: 0 success, 1 a file could not be read or written (or memory
// ran out while it was processed), 2 a bad command line.
int RunZvlrc(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

// The buffer standard output is written through when it is not a terminal: a result is handed out
// a few KB at a time as it is made, which through a buffer of the stream's own size (that of a
// pipe's page) was a system call each.
constexpr std::size_t kOutputBufferBytes = std::size_t{1} << 16;

}  // namespace zv
