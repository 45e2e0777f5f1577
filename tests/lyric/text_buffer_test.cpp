#include "lyric/text_buffer.h"

#include "lyric/lyric_buffer_conformance.h"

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

}  // namespace
}  // namespace zv::testing
