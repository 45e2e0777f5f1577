#include "lyric/line_decoder.h"

#include <gtest/gtest.h>

namespace {

// However the bytes are cut into pieces (a break or a double-byte character across a cut), the
// text comes out as decoding it whole gives.
TEST(LineDecoder, GivesTheWholeTextWhereverThePiecesAreCut) {
  // "时间" in GBK, a crown in GB18030 four bytes, a lone CR, CR LF, LF, a stray byte, no final break.
  const std::string ansi = "\xCA\xB1\xBC\xE4\r\n\x94\x39\xD1\x35 a\rb\n\x81\r\r\nend";
  const std::u16string whole = u"\u65F6\u95F4\n\U0001F451 a\rb\n\xDC81\r\nend";
  EXPECT_EQ(zv::DecodeLines(ansi), whole);
  for (std::size_t first = 0; first <= ansi.size(); ++first) {
    for (std::size_t second = first; second <= ansi.size(); ++second) {
      zv::LineDecoder decoder;
      std::u16string out;
      decoder.Feed(std::string_view(ansi).substr(0, first), out);
      decoder.Feed(std::string_view(ansi).substr(first, second - first), out);
      decoder.Feed(std::string_view(ansi).substr(second), out);
      decoder.Finish(out);
      ASSERT_EQ(out, whole) << first << " " << second;
    }
  }
}

}  // namespace
