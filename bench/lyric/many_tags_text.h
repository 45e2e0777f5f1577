#pragma once
// One long line carrying many time tags in shuffled order, as the benchmarks of sorting use it:
// the expanded sort writes the line once per tag.
#include <cstdio>
#include <string>

namespace zv::bench {

inline std::string ManyTagsOnOneLine(int tags, std::size_t textBytes) {
  std::string line;
  unsigned seed = 11;
  for (int i = 0; i < tags; ++i) {
    seed = seed * 1103515245u + 12345u;
    const unsigned cs = (seed >> 8) % 600000;
    char tag[32];
    std::snprintf(tag, sizeof tag, "[%02u:%02u.%02u]", cs / 6000, cs / 100 % 60, cs % 100);
    line += tag;
  }
  const std::string words = "\xB8\xE8\xB4\xCA many tags on one long line ";
  for (std::size_t i = 0; i < textBytes; i += words.size()) line += words;
  return line + "\r\n";
}

}  // namespace zv::bench
