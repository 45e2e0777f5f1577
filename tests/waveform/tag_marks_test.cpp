/*
 * Tests the tag marks of a lyric buffer. They check which marks a buffer yields and in what order,
 * which marks a strip shows, which mark a pixel hits, and how retiming rewrites one tag.
 * BufferWith and MarksAt only build inputs: a buffer streamed from text, or marks that carry
 * nothing but their times.
 */
#include "waveform/tag_marks.h"

#include <gtest/gtest.h>

#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

using zv::StripView;
using zv::TagMark;

zv::TextBuffer BufferWith(const std::string& text) {
  zv::TextBuffer buffer;
  buffer.StreamInText(zv::testing::StringProducer(text));
  return buffer;
}

std::vector<TagMark> MarksAt(const std::vector<int>& times) {
  std::vector<TagMark> marks;
  for (int time : times) marks.push_back({time, 0, 0, 10, ""});
  return marks;
}

TEST(TagMarks, EveryLeadingTagInTimeOrderWithItsLinesTextWithoutWordTags) {
  const zv::TextBuffer buffer = BufferWith(
      "[ti:song]\r\n[00:05.00][01:00.00]chorus\r\nuntagged\r\n[0:02.5  ]loose\r\n[00:05.00]same time <00:06.00>word");
  const std::vector<TagMark> marks = zv::BuildTagMarks(buffer);
  const struct {
    int time, line;
    std::size_t offset, length;
    const char* text;
  } expected[] = {
      {250, 3, 0, 10, "loose"},
      {500, 1, 0, 10, "chorus"},
      {500, 4, 0, 10, "same time word"},  // word tags are timing, not text
      {6000, 1, 10, 10, "chorus"},
  };
  ASSERT_EQ(marks.size(), std::size(expected));
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].timeCs, expected[i].time) << i;
    EXPECT_EQ(marks[i].line, expected[i].line) << i;
    EXPECT_EQ(marks[i].offset, expected[i].offset) << i;
    EXPECT_EQ(marks[i].length, expected[i].length) << i;
    EXPECT_EQ(marks[i].text, expected[i].text) << i;
  }
}

TEST(TagMarks, InViewAtMostOnePerPixelColumn) {
  // The marks are indices 0 to 8. With 10 cs a pixel, 100, 101 and 102 fall at x 0, 0.1 and 0.2,
  // so only index 1 stays. Mark 1000 at x 900 is still in the first view, and 1001 is not.
  const std::vector<TagMark> marks = MarksAt({0, 100, 101, 102, 150, 999, 1000, 1001, 5000});
  const struct {
    StripView view;
    std::vector<std::size_t> visible;
  } cases[] = {
      {{100, 900, 900}, {1, 2, 3, 4, 5, 6}},  // 1 cs a pixel: each its own column
      {{100, 900, 90}, {1, 4, 5, 6}},         // 10 cs a pixel: 100..102 share a column
      {{0, 10000, 10}, {0, 6, 8}},            // 1000 cs a pixel: 0..999 share the first column
      {{2000, 500, 500}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::VisibleMarks(marks, c.view), c.visible) << c.view.widthPx;
}

TEST(TagMarks, HitTestFindsTheNearestMarkWithinTheTolerance) {
  const std::vector<TagMark> marks = MarksAt({1000, 1020, 1100, 3000});
  // Mark 0 is 4 pixels from x 4 and 6 from x 6, so x 6 goes to mark 1, which is 4 away. x 15 is 5
  // from mark 1, beyond the tolerance of 4, so nothing is hit.
  const StripView view{1000, 1000, 500};  // 2 cs a pixel: the marks at x 0, 10, 50, 1000
  const struct {
    double x;
    int hit;
  } cases[] = {{0, 0}, {-3, 0}, {4, 0}, {6, 1}, {13, 1}, {15, -1}, {48, 2}, {30, -1}, {499, -1}};
  for (const auto& c : cases) EXPECT_EQ(zv::MarkAt(marks, view, c.x, 4), c.hit) << c.x;
}

TEST(TagMarks, RetimingRewritesOnlyThatTagAsOneUndoStep) {
  zv::TextBuffer buffer = BufferWith("[00:01.00]a\r\n[00:05.00][0:07.5   ]\xB8\xE8\xB4\xCA\r\n[00:09.00]c");
  buffer.SetSel(34, 34);  // the caret after the first CJK character
  const std::vector<TagMark> marks = zv::BuildTagMarks(buffer);
  ASSERT_EQ(marks[2].timeCs, 750);
  // 12345 cs is 123.45 s, written as 02:03.45. The new tag is one character shorter than "[0:07.5
  // ]", which is why the caret moves back by one.
  zv::RetimeTagMark(buffer, marks[2], 12345);
  EXPECT_EQ(buffer.GetLine(1), "[00:05.00][02:03.45]\xB8\xE8\xB4\xCA");
  EXPECT_EQ(buffer.GetLine(2), "[00:09.00]c");
  long start, end;
  buffer.GetSel(start, end);
  EXPECT_EQ(start, 33);  // the caret keeps its character: the tag lost one
  // One Undo restores the old tag and leaves nothing to undo, so the rewrite was a single step.
  ASSERT_TRUE(buffer.Undo());
  EXPECT_EQ(buffer.GetLine(1), "[00:05.00][0:07.5   ]\xB8\xE8\xB4\xCA");
  EXPECT_FALSE(buffer.CanUndo());
}

}  // namespace
