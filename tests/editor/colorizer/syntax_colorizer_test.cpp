#include "editor/colorizer/syntax_colorizer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using zv::LexState;
using zv::StyleRun;

const zv::SyntaxColorizer& Colorizer() {
  static const zv::SyntaxColorizer colorizer;
  return colorizer;
}

// One digit per character: the style index it is coloured with.
std::string StyleDigits(std::u16string_view text, LexState state = LexState::Plain) {
  std::vector<StyleRun> runs;
  Colorizer().Colorize(text, state, runs);
  std::string digits;
  for (const StyleRun& run : runs) digits.append(static_cast<std::size_t>(run.length), static_cast<char>('0' + run.style));
  return digits;
}

struct Case {
  std::u16string text;
  std::string styles;
};

TEST(SyntaxColorizerTest, ColoursBracketRunsAndKeywords) {
  const Case cases[] = {
      {u"", ""},
      {u"[00:12.34]Hello", "777777777711111"},
      {u"[ar:Someone\nmore", "7777777777777777"},       // an open tag runs on across line ends
      {u"[a[b]c", "777771"},                             // no nesting: the first ']' closes
      {u"[a][b] x", "77777711"},
      {u"if If", "22111"},                               // case-sensitive
      {u"#define x", "333333311"},
      {u"once message", "444414444444"},                 // pragma names
      {u"[if]", "7777"},                                 // no keyword inside a run
      {u"if[x]", "11777"},                               // the run starts before the word is checked
      {u"int8 __int8", "22211111111"},                    // digits end a word
      {u"a#define \\if", "111111111111"},                 // '#' and '\' join words
      {u"inline_depth\ninline", "4444444444441222222"},
      {u"x]y", "111"},                                    // a lone ']' is plain
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleDigits(c.text), c.styles) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(SyntaxColorizerTest, CharactersFromCjkUpNeverOpenRunsOrJoinWords) {
  // U+4E5B ends in 0x5B ('['), U+4E61 in 'a', U+4E5D in ']'.
  EXPECT_EQ(StyleDigits(u"\u4E5Bif"), "122");
  EXPECT_EQ(StyleDigits(u"if\u4E61"), "221");
  EXPECT_EQ(StyleDigits(u"[\u4E5D]x"), "7771");
  EXPECT_EQ(StyleDigits(std::u16string(u"\0if\xDC80", 4)), "1221");
}

TEST(SyntaxColorizerTest, RunsAreMaximalAndCoverTheText) {
  std::vector<StyleRun> runs;
  EXPECT_EQ(Colorizer().Colorize(u"[a]x if", LexState::Plain, runs), LexState::Plain);
  EXPECT_EQ(runs, (std::vector<StyleRun>{{0, 3, 7}, {3, 2, 1}, {5, 2, 2}}));
  EXPECT_EQ(Colorizer().Colorize(u"z[", LexState::Plain, runs), LexState::Bracket);
  EXPECT_EQ(runs.back(), (StyleRun{1, 1, 7}));  // appended after the earlier runs, never merged into them
}

TEST(SyntaxColorizerTest, ContinuesAnOpenRun) {
  EXPECT_EQ(StyleDigits(u"ti:x]if", LexState::Bracket), "7777722");
  std::vector<StyleRun> runs;
  EXPECT_EQ(Colorizer().Colorize(u"still open", LexState::Bracket, runs), LexState::Bracket);
}

TEST(SyntaxColorizerTest, StyleTableMatchesTheColours) {
  EXPECT_EQ(Colorizer().Styles().size(), 11u);
  EXPECT_EQ(Colorizer().Style(zv::kPlainStyle).colour, zv::RGB(0, 0, 0));
  EXPECT_EQ(Colorizer().Style(zv::kKeywordStyle).colour, zv::RGB(0, 0, 255));
  EXPECT_EQ(Colorizer().Style(zv::kDirectiveStyle).colour, zv::RGB(192, 192, 192));
  EXPECT_EQ(Colorizer().Style(zv::kPragmaStyle).colour, zv::RGB(0, 0, 255));
  EXPECT_EQ(Colorizer().Style(zv::kBracketStyle).colour, zv::RGB(0, 0, 255));
  EXPECT_EQ(Colorizer().Style(zv::kBracketStyle).face, "Courier New");
  EXPECT_EQ(zv::BuildKeywordList().size(), 90u + 12u + 24u);
}

// Colouring line by line, each line starting where the one before ended, is what the editor
// does; it must give the colours of one pass over the whole text. The state alone, as the editor
// follows it through lines it does not show, must be the one colouring ends in.
TEST(SyntaxColorizerTest, LineByLineEqualsWholeText) {
  const std::u16string pieces[] = {u"[", u"]", u"if", u"x", u" ", u"\n", u"#define", u"\u4E2D", u"once", u"[00:01.00]", u"_"};
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    for (int n = random() % 30; n > 0; --n) text += pieces[random() % std::size(pieces)];
    std::string whole = StyleDigits(text);
    std::string byLines;
    LexState state = LexState::Plain;
    std::size_t start = 0;
    for (;;) {
      std::size_t end = std::min(text.find(u'\n', start), text.size());
      std::vector<StyleRun> runs;
      const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
      const LexState stateAfterAlone = Colorizer().StateAfter(line, state);
      state = Colorizer().Colorize(line, state, runs);
      ASSERT_EQ(stateAfterAlone, state) << round;
      for (const StyleRun& run : runs) byLines.append(static_cast<std::size_t>(run.length), static_cast<char>('0' + run.style));
      if (end == text.size()) break;
      byLines += whole[end];  // the line break itself
      start = end + 1;
    }
    ASSERT_EQ(byLines, whole) << round;
  }
}

}  // namespace
