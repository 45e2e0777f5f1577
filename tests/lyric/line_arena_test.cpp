#include "lyric/line_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The text written into an arena in requests of `request` bytes.
void Write(zv::LineArena& arena, const std::string& text, std::size_t request) {
  for (std::size_t at = 0; at < text.size(); at += request) {
    const std::size_t count = std::min(request, text.size() - at);
    std::copy_n(text.data() + at, count, arena.Room(request));
    arena.Commit(count);
  }
}

// The breaks are counted many bytes at a time, as the text arrives: runs of nothing but breaks
// longer than a count of one byte can hold, breaks at every place within a run of bytes, and
// requests that cut the text anywhere.
TEST(LineArena, CountsEveryLineAsTheTextArrives) {
  std::string everyPlace;
  for (int length = 0; length < 40; ++length) everyPlace += std::string(static_cast<std::size_t>(length), 'x') + "\r\n";
  const std::string texts[] = {"", "no break", std::string(5000, '\n'), std::string(4097, '\n') + "x", everyPlace};
  for (const std::string& text : texts) {
    for (std::size_t request : {1, 7, 16, 4096, 70000}) {
      zv::LineArena arena;
      Write(arena, text, request);
      const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
      EXPECT_EQ(arena.LineCount(), breaks + 1) << text.size() << " in requests of " << request;
      std::string joined;
      arena.ForEachLine([&joined](const char* line, std::size_t size) { joined.append(line, size) += '|'; });
      std::string expected = text;
      std::replace(expected.begin(), expected.end(), '\n', '|');
      expected.erase(std::remove(expected.begin(), expected.end(), '\r'), expected.end());
      EXPECT_EQ(joined, expected + '|') << text.size() << " in requests of " << request;
    }
  }
}

}  // namespace
