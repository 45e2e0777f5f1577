#include "bench_lyric.h"

#include <cstdio>

namespace zv {
namespace {

// GBK words (written as bytes, so the source stays independent of its own encoding): 歌词,
// 测试, 月亮, 我们, 爱情, 心里, 天空, 一起.
const char* const kWords[] = {"\xb8\xe8\xb4\xca", "\xb2\xe2\xca\xd4", "\xd4\xc2\xc1\xc1", "\xce\xd2\xc3\xc7",
                              "\xb0\xae\xc7\xe9", "\xd0\xc4\xc0\xef", "\xcc\xec\xbf\xd5", "\xd2\xbb\xc6\xf0"};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

// A refrain's lines come back word for word; the others differ from line to line.
std::string LineText(int line) {
  if (line % 5 == 0) return std::string("oh ") + kWords[(line / 5) % 3] + " la la";
  std::string text;
  for (int k = 0, n = 4 + line % 5; k < n; ++k) {
    text += kWords[(line * 7 + k * 3) % kWordCount];
    if (k % 2) text += ' ';
  }
  return text + " " + std::to_string(line % 97) + " yeah";
}

std::string Tag(long centiseconds) {
  char tag[24];
  std::snprintf(tag, sizeof tag, "[%02ld:%02ld.%02ld]", centiseconds / 6000, (centiseconds / 100) % 60,
                centiseconds % 100);
  return tag;
}

}  // namespace

std::string MakeBenchLyric(int lines) {
  std::string text = "[ti:\xb2\xe2\xca\xd4]\r\n[ar:Singer]\r\n[al:Album]\r\n[by:zv]\r\n[offset:120]\r\n";
  text.reserve(static_cast<std::size_t>(lines) * 46);
  for (int i = 0; i < lines; ++i) {
    // Times wander back now and then, so the sorts have work to do; they stay below 100 minutes.
    const long time = (i * 250L + (i % 11 == 0 ? 0 : 3000) - (i % 13) * 100) % 599000;
    if (i % 17 == 16) {
      text += "\r\n";  // an empty line
      continue;
    }
    if (i % 23 != 0) {
      text += Tag(time);
      if (i % 5 == 0) text += Tag(time + 45000) + Tag(time + 90000);
    }
    text += LineText(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace zv
