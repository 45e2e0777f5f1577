#pragma once
// A lyric of the given number of lines, as ANSI bytes: header tags, then lines of Chinese and
// Latin text with a keyword, each with a time tag when `timed`.
#include <cstdio>
#include <string>

namespace zv_bench {

inline std::string SampleLyric(int lines, bool timed = true) {
  std::string text = "[ti:\xB8\xE8\xC3\xFB]\r\n[ar:Someone]\r\n[al:Album]\r\n[by:www.lyrics.cn]\r\n";
  char tag[16];
  for (int i = 0; i < lines - 4; ++i) {
    std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", (i / 60) % 100, i % 60, (i * 7) % 100);
    if (timed) text += tag;
    text += "\xB5\xDA\xBC\xB8\xBE\xE4\xB8\xE8\xB4\xCA if you walk on the line, ";
    text += std::to_string(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace zv_bench
