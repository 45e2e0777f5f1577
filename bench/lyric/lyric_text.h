#pragma once
// Lyric texts of a given number of lines for the benchmarks.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "lyric/text_buffer.h"

namespace zv::bench {

// Lines of Chinese text with one to three tags in falling and rising order, every fourth line a
// refrain that the compressed sort merges, and an untagged line now and then.
inline std::string LyricText(int lines) {
  std::string text;
  unsigned seed = 7;
  for (int i = 0; i < lines; ++i) {
    seed = seed * 1103515245u + 12345u;
    int tags = i % 17 == 0 ? 0 : 1 + static_cast<int>((seed >> 16) % 3);
    for (int t = 0; t < tags; ++t) {
      unsigned cs = (seed >> (t + 3)) % 600000;
      char tag[32];
      std::snprintf(tag, sizeof tag, "[%02u:%02u.%02u]", cs / 6000, cs / 100 % 60, cs % 100);
      text += tag;
    }
    text += i % 4 == 0 ? std::string("\xB8\xE8\xB4\xCA refrain") : "\xCA\xB1\xBC\xE4 line " + std::to_string(i);
    text += "\r\n";
  }
  return text;
}

inline std::unique_ptr<TextBuffer> BufferWith(const std::string& text) {
  auto buffer = std::make_unique<TextBuffer>();
  std::size_t at = 0;
  buffer->StreamInText([&](std::FILE*, char* out, long count, long* transferred) {
    std::size_t n = std::min(text.size() - at, static_cast<std::size_t>(count));
    text.copy(out, n, at);
    at += n;
    *transferred = static_cast<long>(n);
    return 0;
  });
  return buffer;
}

}  // namespace zv::bench
