/*
 * Checks the plain-text search helpers on UTF-16 text. FindInText is run against a table of text,
 * range, pattern and flag cases, and TextMatches compares whole strings. The table covers both
 * directions, case folding beyond ASCII, whole-word edges, empty and too-long patterns, ranges
 * past the end of the text, and a match across a line feed.
 */
#include "mainwnd/find/text_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "mainwnd/find/find_options.h"

namespace {

using zv::FR_DOWN;
using zv::FR_MATCHCASE;
using zv::FR_WHOLEWORD;

TEST(TextSearchTest, FindsInRangeByDirectionCaseAndWord) {
  struct Case {
    const char16_t* text;
    long from, to;
    const char16_t* what;
    unsigned options;
    long found;  // start of the match, or -1
  };
  // A `to` of -1 reaches the end of the text. Without FR_DOWN the search goes up and returns the
  // last match lying wholly inside the range: 0..14 gives 10, while 0..13 cuts off "LOVE" at
  // 10..14 and gives 5, and 3..8 holds no whole match.
  const std::vector<Case> cases = {
      {u"love Love LOVE", 0, -1, u"love", FR_DOWN, 0},
      {u"love Love LOVE", 1, -1, u"love", FR_DOWN, 5},                  // case-blind
      {u"love Love LOVE", 1, -1, u"LOVE", FR_DOWN | FR_MATCHCASE, 10},
      {u"love Love LOVE", 0, 14, u"love", 0, 10},                        // up: the last one
      {u"love Love LOVE", 0, 13, u"love", 0, 5},                         // wholly inside the range
      {u"love Love LOVE", 0, 9, u"love", FR_MATCHCASE, 0},
      {u"love Love LOVE", 3, 8, u"love", FR_DOWN, -1},
      {u"lovely love", 0, -1, u"love", FR_DOWN | FR_WHOLEWORD, 7},
      {u"glove love_ love", 0, -1, u"love", FR_DOWN | FR_WHOLEWORD, 12},
      {u"love2 love", 0, -1, u"love", FR_DOWN | FR_WHOLEWORD, 6},
      {u"我爱你", 0, -1, u"爱", FR_DOWN | FR_WHOLEWORD, 1},            // Chinese characters stand alone
      {u"爱love你", 0, -1, u"love", FR_DOWN | FR_WHOLEWORD, 1},
      {u"ｌｏｖｅ ＬＯＶＥ", 1, -1, u"ｌｏｖｅ", FR_DOWN, 5},          // full-width letters fold
      {u"ÉTÉ été", 1, -1, u"été", FR_DOWN, 4},
      {u"Привет ПРИВЕТ", 1, -1, u"привет", FR_DOWN, 7},
      {u"a b", 0, -1, u"", FR_DOWN, -1},                                 // an empty text finds nothing
      {u"ab", 0, -1, u"abc", FR_DOWN, -1},
      {u"abc", 5, 9, u"a", FR_DOWN, -1},                                 // range beyond the text
      {u"line one\nline two", 0, -1, u"e\nl", FR_DOWN, 7},
  };
  for (const Case& c : cases) {
    // Under FR_WHOLEWORD, letters, digits and the underscore next to a match reject it, so
    // "lovely", "glove", "love_" and "love2" are passed over, while Chinese characters do not join
    // a word.
    zv::CharRange found = zv::FindInText(c.text, {c.from, c.to}, c.what, c.options);
    std::u16string what(c.what);
    // The expected end is the start plus the pattern length, for example 10 + 4 = 14; a miss
    // expects -1 at both ends.
    long end = c.found < 0 ? -1 : c.found + static_cast<long>(what.size());
    // The row index, taken from the element's offset in the vector, names the failing case.
    EXPECT_EQ(found.cpMin, c.found) << "case " << (&c - cases.data());
    EXPECT_EQ(found.cpMax, end) << "case " << (&c - cases.data());
  }
}

// TextMatches compares the whole strings and folds case unless FR_MATCHCASE is set; one extra
// character at either end makes it fail.
TEST(TextSearchTest, ComparesWholeTextsWithOrWithoutCase) {
  EXPECT_TRUE(zv::TextMatches(u"Hello", u"hELLO", 0));
  EXPECT_FALSE(zv::TextMatches(u"Hello", u"hELLO", FR_MATCHCASE));
  EXPECT_TRUE(zv::TextMatches(u"Hello", u"Hello", FR_MATCHCASE));
  EXPECT_FALSE(zv::TextMatches(u"Hello!", u"Hello", 0));
  EXPECT_FALSE(zv::TextMatches(u"×", u"÷", 0));  // not letters: no folding between them
}

}  // namespace
