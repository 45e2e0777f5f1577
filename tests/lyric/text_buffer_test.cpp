#include "lyric/text_buffer.h"

#include "lyric/lyric_buffer_conformance.h"
#include "lyric/string_producer.h"

namespace zv::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(TextBuffer, LyricBufferConformance,
                         ::testing::Values(LyricBufferFactory{[] { return std::make_unique<zv::TextBuffer>(); }}));

// Line starts are kept apart from the text: after edits that add and remove lines anywhere,
// every start must still be the sum of the lines before it.
TEST(TextBuffer, LineStartsStayRightThroughEditsAnywhere) {
  zv::TextBuffer buffer;
  std::vector<std::string> model{""};
  unsigned seed = 1;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 400; ++round) {
    int line = static_cast<int>(next(static_cast<unsigned>(model.size())));
    long start = buffer.LineIndex(line) + static_cast<long>(next(static_cast<unsigned>(model[line].size() + 1)));
    long end = std::min<long>(buffer.GetTextLength(), start + next(12));
    const char* inserts[] = {"", "ab", "\r\n", "x\r\ny\r\n", "tag"};
    buffer.SetSel(start, end);
    buffer.ReplaceSelection(inserts[next(5)], true);
    if (round % 7 == 0) buffer.Undo();

    buffer.SetSel(0, -1);
    std::string all = buffer.GetSelText();
    model.clear();
    std::size_t from = 0;
    for (std::size_t at; (at = all.find("\r\n", from)) != std::string::npos; from = at + 2) model.push_back(all.substr(from, at - from));
    model.push_back(all.substr(from));
    ASSERT_EQ(buffer.GetLineCount(), static_cast<int>(model.size()));
    long position = 0;
    for (int i = 0; i < buffer.GetLineCount(); ++i) {
      ASSERT_EQ(buffer.LineIndex(i), position) << "round " << round << " line " << i;
      ASSERT_EQ(buffer.LineFromChar(position), i);
      ASSERT_EQ(buffer.GetLine(i), model[i]);
      position += static_cast<long>(model[i].size()) + 1;
    }
  }
}

// A text's lines are cut at each "\n" or "\r\n" wherever the requests end, a line far longer
// than a request or a block of the loader's included, and a '\r' elsewhere stays in its line.
TEST(TextBuffer, LinesAreCutAtEveryBreakHoweverLong) {
  const std::string huge(3 << 20, 'h');
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"x\n", {"x", ""}},
      {"a\r\r\nb\r", {"a\r", "b\r"}},
      {"\r\n\n", {"", "", ""}},
      {huge + "\r\nend", {huge, "end"}},
      {"start\n" + huge, {"start", huge}},
  };
  for (const auto& c : cases) {
    zv::TextBuffer buffer;
    ASSERT_EQ(buffer.StreamInText(StringProducer(c.text)), 1);
    ASSERT_EQ(buffer.GetLineCount(), static_cast<int>(c.lines.size())) << c.text.size();
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(buffer.GetLine(static_cast<int>(i)), c.lines[i]) << i;
  }
}

// The room made for the whole text is never short of it: a line of four-byte codes, each one
// character of one UTF-16 unit, is kept as its units once positions are asked for.
TEST(TextBuffer, TheSizeBoundCoversEveryLine) {
  const std::string fourByteCodes = "\x81\x30\x81\x30\x81\x30\x81\x31";  // U+0080 U+0081
  for (const std::string& text : {std::string("ab\r\n") + fourByteCodes, fourByteCodes + "\r\nx\xCA\xB1"}) {
    zv::TextBuffer buffer;
    ASSERT_EQ(buffer.StreamInText(StringProducer(text)), 1);
    EXPECT_EQ(buffer.AnsiSizeBound(), text.size()) << "kept as bytes: exactly the bytes";
    buffer.SetSel(0, -1);  // the lines are checked, and the four-byte codes kept as units
    EXPECT_EQ(buffer.GetWholeText(), text);
    EXPECT_GE(buffer.AnsiSizeBound(), text.size());
  }
}

// A text loaded whole keeps its lines side by side in shared blocks: lines that span several
// blocks, a line longer than a block, and edits of the same or another size in place must leave
// every other line as it was, also after a second text is loaded over it.
TEST(TextBuffer, LoadedLinesStayApartThroughEditsInPlace) {
  const std::string chinese = "\xCA\xB1\xBC\xE4";  // "时间"
  for (int load = 0; load < 2; ++load) {
    std::vector<std::string> model;
    for (int i = 0; i < 4000; ++i) {
      model.push_back("[00:0" + std::to_string(i % 10) + ".00]" + std::string(i % 97, 'a' + load) + chinese);
    }
    model[1234] = std::string(70000, 'L');
    std::string text;
    for (const std::string& line : model) text += line + "\r\n";
    zv::TextBuffer buffer;
    ASSERT_EQ(buffer.StreamInText(StringProducer(text)), 1);
    for (int i = 0; i < 4000; i += 3) {
      const bool sameSize = i % 2 == 0;
      const std::string digit = sameSize ? "9" : "99";
      buffer.SetSel(buffer.LineIndex(i) + 4, buffer.LineIndex(i) + 5);
      buffer.ReplaceSelection(digit, false);
      model[i].replace(4, 1, digit);
    }
    std::string expected;
    for (const std::string& line : model) expected += line + "\r\n";
    EXPECT_EQ(buffer.GetWholeText(), expected);
    EXPECT_EQ(buffer.LineLength(buffer.LineIndex(3)), static_cast<long>(model[3].size()) - 2);
  }
}

}  // namespace
}  // namespace zv::testing
