#include "editor_fixture.h"

namespace zv_test {
namespace {

TEST_F(EditorTest, FindTextExSearchesTheRangeInEitherDirection) {
  SetText("If if\r\nlife [if]\r\nIF");
  struct Case {
    unsigned flags;
    long from, to;
    std::string text;
    long found;
  };
  const Case cases[] = {
      {zv::FR_DOWN, 0, -1, "if", 0},                                  // case ignored
      {zv::FR_DOWN | zv::FR_MATCHCASE, 0, -1, "if", 3},
      {zv::FR_DOWN, 1, -1, "if", 3},
      {zv::FR_DOWN | zv::FR_WHOLEWORD | zv::FR_MATCHCASE, 4, -1, "if", 12},  // "life" is no whole word
      {0, 0, -1, "if", 16},                                            // upward: the last in the range
      {0, 16, 0, "if", 12},                                            // ends in either order
      {0, 0, 4, "if", 0},                                              // a match must lie inside the range
      {zv::FR_MATCHCASE, 0, 16, "IF", -1},
      {zv::FR_DOWN, 0, -1, "if\r\nlife", 3},                           // across a line break
      {zv::FR_DOWN, 0, -1, "\n", 5},
      {zv::FR_DOWN, 0, -1, "absent", -1},
      {zv::FR_DOWN, 0, -1, "", -1},
  };
  for (const Case& c : cases) {
    zv::FindTextExRecord find{{c.from, c.to}, c.text, {-5, -5}};
    EXPECT_EQ(editor.FindTextEx(c.flags, find), c.found) << c.text << " " << c.flags << " " << c.from;
    if (c.found >= 0) {
      zv::CharRange expected{c.found, c.found + static_cast<long>(c.text.size()) - (c.text.find("\r\n") != std::string::npos)};
      EXPECT_EQ(find.chrgText.cpMin, expected.cpMin);
      EXPECT_EQ(find.chrgText.cpMax, expected.cpMax);
    }
  }
}

}  // namespace
}  // namespace zv_test
