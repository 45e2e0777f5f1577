/*
 * Tests three timing helpers: NudgeLeadingTag on a bare line, NudgeTimeTag on a TextBuffer's caret
 * line with its selection and undo state, and ReplayStartCentiseconds, which picks where replay
 * starts for a line. Every buffer case is a new TextBuffer that BufferWith fills through
 * StringProducer.
 */
#include "lyric/tag_nudge.h"

#include <gtest/gtest.h>

#include "lyric/replay_start.h"
#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

TEST(NudgeLeadingTag, MovesTheFirstTagByWholeHundredthsNeverBelowZero) {
  const struct {
    const char* line;
    int milliseconds;
    const char* tag;  // null: no tag to nudge
    // Length of the tag as it stood, which can differ from the rewritten tag's: "[00:12.345]" is
    // 11 bytes and "[ 1: 2.5   ]" is 12, while the result is always written in the ten-byte form.
    std::size_t oldBytes;
  } cases[] = {
      {"[00:12.34]x", -100, "[00:12.24]", 10},
      {"[00:12.34]x", -10, "[00:12.33]", 10},
      {"[00:12.34]x", 10, "[00:12.35]", 10},
      {"[00:12.34]x", 100, "[00:12.44]", 10},
      {"[00:59.95][01:00.00]x", 100, "[01:00.05]", 10},  // carries into the minutes; only the first tag
      {"[01:00.05]x", -10, "[01:00.04]", 10},
      {"[01:00.00]x", -100, "[00:59.90]", 10},
      {"[00:00.05]x", -10, "[00:00.04]", 10},
      {"[00:00.05]x", -100, "[00:00.00]", 10},           // never below zero
      {"[00:00.00]x", -10, "[00:00.00]", 10},
      {"[00:12.345]x", 10, "[00:12.35]", 11},            // loose forms come out written
      {"[ 1: 2.5   ]x", 100, "[01:02.60]", 12},
      {"[01:02:03]x", 10, "[01:02.01]", 10},             // no fraction reads: whole seconds
      {"[ti:Song]", 10, nullptr, 0},
      {"x[00:12.34]", 10, nullptr, 0},
      {"", 10, nullptr, 0},
  };
  // Worked carry: 59.95 s plus 100 ms is 60.05 s, written "[01:00.05]"; 0.05 s minus 100 ms stops
  // at zero.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.milliseconds));
    std::optional<zv::NudgedTag> nudged = zv::NudgeLeadingTag(c.line, c.milliseconds);
    ASSERT_EQ(nudged.has_value(), c.tag != nullptr);
    if (!c.tag) continue;
    EXPECT_EQ(nudged->tag, c.tag);
    EXPECT_EQ(nudged->oldBytes, c.oldBytes);
  }
}

zv::TextBuffer BufferWith(const std::string& text) {
  zv::TextBuffer buffer;
  buffer.StreamInText(zv::testing::StringProducer(text));
  return buffer;
}

TEST(NudgeTimeTag, RewritesTheCaretLinesTagAndKeepsTheSelectionOnItsCharacters) {
  const struct {
    const char* text;
    long start, end;  // the selection before (line 1 starts at 2)
    int milliseconds;
    const char* line;  // the caret line after
    long newStart, newEnd;
  } cases[] = {
      {"a\r\n[00:01.00]hello", 17, 17, 100, "[00:01.10]hello", 17, 17},
      {"a\r\n[00:01.00]hello", 14, 16, -10, "[00:00.99]hello", 14, 16},
      {"a\r\n[00:01.500]hello", 15, 18, 10, "[00:01.51]hello", 14, 17},  // one character shorter
      {"a\r\n[00:01.500]hello", 3, 3, 10, "[00:01.51]hello", 3, 3},
      {"a\r\n[00:01.500]hello", 1, 12, 10, "[00:01.51]hello", 1, 12},   // ends on the old closing bracket
      {"a\r\nhello", 5, 5, 100, "hello", 5, 5},
      {"a\r\n[00:00.00]x", 4, 4, -100, "[00:00.00]x", 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    zv::TextBuffer buffer = BufferWith(c.text);
    buffer.SetSel(c.start, c.end);
    // Skips "a\r\n"; the modified flag and undo must be set only when the line's text really
    // changes, as the untagged line and the nudge clamped at zero do not.
    const bool changes = std::string(c.text).substr(3) != c.line;
    zv::NudgeTimeTag(buffer, c.milliseconds);
    EXPECT_EQ(buffer.GetLine(1), c.line);
    EXPECT_EQ(buffer.GetLine(0), "a");
    long start, end;
    buffer.GetSel(start, end);
    EXPECT_EQ(start, c.newStart);
    EXPECT_EQ(end, c.newEnd);
    EXPECT_EQ(buffer.GetModify(), changes);
    EXPECT_EQ(buffer.CanUndo(), changes);
  }
}

TEST(ReplayStartCentiseconds, IsOneSecondBeforeTheLinesTagOrTheNearestTagAbove) {
  zv::TextBuffer buffer = BufferWith(
      "[ti:Song]\r\n"        // 0
      "intro\r\n"            // 1
      "[00:00.50]a\r\n"      // 2
      "[00:12.34][00:30.00]b\r\n"  // 3
      "\r\n"                 // 4
      "c\r\n"                // 5
      "[01:00.00]d");        // 6
  // Worked values: 12.34 s is 1234 centiseconds, less one second gives 1134; 0.50 s less one
  // second clamps to 0; 60 s gives 5900. Lines with no time tag at or above them, "[ti:Song]"
  // included, give none.
  const struct {
    int line;
    std::optional<int> start;
  } cases[] = {
      {0, std::nullopt}, {1, std::nullopt}, {2, 0}, {3, 1134}, {4, 1134}, {5, 1134}, {6, 5900},
      {99, 5900},  // past the end: the last line
  };
  for (const auto& c : cases) EXPECT_EQ(zv::ReplayStartCentiseconds(buffer, c.line), c.start) << c.line;
}

}  // namespace
