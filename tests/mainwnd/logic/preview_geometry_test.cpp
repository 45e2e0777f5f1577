#include "mainwnd/logic/preview_geometry.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

std::vector<PreviewEntry> Tagged(std::initializer_list<int> times) {
  std::vector<PreviewEntry> entries;
  for (int t : times) entries.push_back({true, t, "x"});
  return entries;
}

const PreviewLine* Current(const std::vector<PreviewLine>& lines) {
  for (const auto& line : lines)
    if (line.current) return &line;
  return nullptr;
}

TEST(PreviewGeometry, CurrentLineStartsAtTheMiddleAndMovesUpSmoothly) {
  const auto entries = Tagged({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100});
  auto lines = LayoutPreview(entries, 500, 216, 2000);
  ASSERT_NE(Current(lines), nullptr);
  EXPECT_EQ(Current(lines)->index, 5);
  EXPECT_EQ(Current(lines)->top, 108);
  // A 216-pixel pane holds 10 lines: four above and four below the current one.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1].index, 4);
  EXPECT_EQ(lines[1].top, 90);
  EXPECT_EQ(lines[4].index, 1);
  EXPECT_EQ(lines[5].index, 6);
  EXPECT_EQ(lines[5].top, 126);
  EXPECT_EQ(lines[8].index, 9);

  lines = LayoutPreview(entries, 550, 216, 2000);  // halfway to the next line: 9 pixels up
  EXPECT_EQ(Current(lines)->index, 5);
  EXPECT_EQ(Current(lines)->top, 99);
}

TEST(PreviewGeometry, NeighboursStopAtTheEndsOfTheList) {
  const auto lines = LayoutPreview(Tagged({0, 100, 200}), 50, 216, 400);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].index, 0);
  EXPECT_EQ(lines[0].top, 99);
  EXPECT_EQ(lines[1].index, 1);
  EXPECT_EQ(lines[2].index, 2);
}

TEST(PreviewGeometry, LastLineRunsToTheSongsEnd) {
  const auto lines = LayoutPreview(Tagged({0, 100}), 150, 216, 200);
  EXPECT_EQ(Current(lines)->index, 1);
  EXPECT_EQ(Current(lines)->top, 99);
}

TEST(PreviewGeometry, UntaggedLinesBeforeTheFirstTagAreSpacedEvenly) {
  std::vector<PreviewEntry> entries = {{false, 0, "a"}, {false, 0, "b"}, {true, 400, "c"}, {true, 500, "d"}};
  auto lines = LayoutPreview(entries, 250, 216, 1000);  // spacing 400 / 2 = 200
  EXPECT_EQ(Current(lines)->index, 1);
  EXPECT_EQ(Current(lines)->top, 108 - 50 * 18 / 200);

  // With the first entry tagged, the spacing is the song length over the entries.
  lines = LayoutPreview(Tagged({500, 600}), 300, 216, 1000);
  EXPECT_EQ(Current(lines)->index, 0);
  EXPECT_EQ(Current(lines)->top, 108 - 300 * 18 / 500);
}

TEST(PreviewGeometry, UndefinedSpacingLeavesThePaneBlack) {
  // No song length and no tag to space by.
  EXPECT_TRUE(LayoutPreview({{false, 0, "a"}, {false, 0, "b"}}, 10, 216, 0).empty());
  // A first tag earlier than its index.
  EXPECT_TRUE(LayoutPreview({{false, 0, "a"}, {false, 0, "b"}, {true, 1, "c"}}, 0, 216, 1000).empty());
  // The last line with no song length after it.
  EXPECT_TRUE(LayoutPreview(Tagged({0, 100}), 150, 216, 0).empty());
  // Two tags at the same time, then past the song's end.
  EXPECT_TRUE(LayoutPreview(Tagged({100, 100}), 150, 216, 100).empty());
  // A time past the evenly spaced lines.
  EXPECT_TRUE(LayoutPreview({{false, 0, "a"}}, 5000, 216, 1000).empty());
  EXPECT_TRUE(LayoutPreview({}, 0, 216, 1000).empty());
}

TEST(PreviewGeometry, ALineWithTwoTagsPassesTheMiddleTwice) {
  // Entries of "[00:01.00][00:03.00]A" and "[00:02.00]B" after the expanded sort: A, B, A.
  const auto entries = Tagged({100, 200, 300});
  EXPECT_EQ(Current(LayoutPreview(entries, 100, 216, 400))->index, 0);
  EXPECT_EQ(Current(LayoutPreview(entries, 300, 216, 400))->index, 2);
}

TEST(PreviewGeometry, TinyPaneStillShowsTheCurrentLine) {
  const auto lines = LayoutPreview(Tagged({0, 100, 200}), 100, 10, 400);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].current);
}

}  // namespace
}  // namespace zv
