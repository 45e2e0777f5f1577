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

// The breaks, and those of "\n" alone, are counted many bytes at a time, as the text arrives:
// runs of nothing but breaks longer than a count of one byte can hold, breaks of both kinds at
// every place within a run of bytes, and requests that cut the text anywhere, between a "\r" and
// its "\n" too.
TEST(LineArena, CountsEveryLineAsTheTextArrives) {
  std::string everyPlace;
  std::string bothKinds;
  for (int length = 0; length < 40; ++length) {
    everyPlace += std::string(static_cast<std::size_t>(length), 'x') + "\r\n";
    bothKinds += std::string(static_cast<std::size_t>(length), 'x') + (length % 3 ? "\r\n" : "\n") + "\r";
  }
  const std::string texts[] = {"",          "no break",  std::string(5000, '\n'), std::string(4097, '\n') + "x",
                               everyPlace, bothKinds, bothKinds + "last"};
  for (const std::string& text : texts) {
    for (std::size_t request : {1, 7, 16, 4096, 70000}) {
      zv::LineArena arena;
      Write(arena, text, request);
      const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
      std::size_t bare = 0;
      for (std::size_t at = 0; at < text.size(); ++at) bare += text[at] == '\n' && (at == 0 || text[at - 1] != '\r');
      EXPECT_EQ(arena.LineCount(), breaks + 1) << text.size() << " in requests of " << request;
      EXPECT_EQ(arena.BareLineBreaks(), bare) << text.size() << " in requests of " << request;
      EXPECT_EQ(arena.LastLine(), text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1));
      std::string joined;
      arena.ForEachLine([&joined](const char* line, std::size_t size) { joined.append(line, size) += '|'; });
      std::string expected;  // each "\n", with a "\r" right before it, as "|"
      for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\r\n") != 0) expected += text[at] == '\n' ? '|' : text[at];
      }
      EXPECT_EQ(joined, expected + '|') << text.size() << " in requests of " << request;
    }
  }
}

}  // namespace
