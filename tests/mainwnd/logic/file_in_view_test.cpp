/*
 * Tests the text shown for the open file: the title row gives the file name from the path, with a
 * star when modified, the caption adds that text after the title with " - ", and the caret line
 * counts from one.
 */
#include "mainwnd/logic/file_in_view.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(FileInView, TitleRowNamesTheFileAndMarksChanges) {
  struct Case {
    const char* path;
    bool modified;
    const char* row;
    const char* caption;
  };
  // An empty path with no changes gives an empty row and a bare title; only the name after the
  // last slash is shown.
  for (const Case& c : {Case{"", false, "", "T"}, Case{"", true, "*", "T - *"},
                        Case{"/music/my song.lrc", false, "my song.lrc", "T - my song.lrc"},
                        Case{"/music/my song.lrc", true, "my song.lrc*", "T - my song.lrc*"},
                        Case{"relative.lrc", true, "relative.lrc*", "T - relative.lrc*"}}) {
    EXPECT_EQ(TitleRowFileText(c.path, c.modified), c.row) << c.path;
    EXPECT_EQ(WindowCaption("T", c.path, c.modified), c.caption) << c.path;
  }
}

TEST(FileInView, CaretLineCountsFromOne) {
  EXPECT_EQ(CaretLineText(0, 1), "行 1/1");
  EXPECT_EQ(CaretLineText(11, 12), "行 12/12");
}

}  // namespace
}  // namespace zv
