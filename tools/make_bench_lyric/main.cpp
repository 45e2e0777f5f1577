// Writes the benchmark lyric to standard output: make_bench_lyric [LINES] (default 100000).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_lyric.h"

int main(int argc, char** argv) {
  const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (lines < 0) return 2;
  const std::string lyric = zv::MakeBenchLyric(lines);
  return std::fwrite(lyric.data(), 1, lyric.size(), stdout) == lyric.size() ? 0 : 1;
}
