/*
 * Steps word-by-word timing through a two-line lyric. Each step sets a fixed clock and then stamps
 * the caret's word, re-stamps it or removes its tag, and checks the returned word index, the caret
 * and the whole text. The first stamp on a line also writes the line's tag. Stamping past the last
 * word writes the line's end tag, returns no index and moves the caret to the next line.
 */
#include "lyric/word_timestamp_editing.h"

#include <gtest/gtest.h>

#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

// A clock that reports whatever `seconds` holds, so each step stamps a known time.
struct FixedClock : zv::PlaybackClock {
  double CurrentPosition() override { return seconds; }
  double seconds = 0.0;
};

// Positions count characters: a double-byte character is one, the line break is one.
TEST(WordTimestampEditing, TimesALineWordByWordAndMovesOnToTheNext) {
  zv::TextBuffer buffer;
  buffer.StreamInText(zv::testing::StringProducer("\xCE\xD2\xB0\xAE\r\nab"));  // 我爱 / ab
  buffer.SetSel(0, 0);
  FixedClock clock;
  const struct {
    double seconds;
    char key;  // '9' stamp, '0' re-stamp, '1' remove
    std::optional<std::size_t> word;
    const char* text;
    long caret;
  } steps[] = {
      {1.0, '9', 0, "[00:01.00]<00:01.00>\xCE\xD2\xB0\xAE\r\nab", 21},
      {2.0, '9', 1, "[00:01.00]<00:01.00>\xCE\xD2<00:02.00>\xB0\xAE\r\nab", 32},
      {3.0, '9', std::nullopt, "[00:01.00]<00:01.00>\xCE\xD2<00:02.00>\xB0\xAE<00:03.00>\r\nab", 43},
      // Nothing to remove: the caret stays.
      {0.0, '1', std::nullopt, "[00:01.00]<00:01.00>\xCE\xD2<00:02.00>\xB0\xAE<00:03.00>\r\nab", 43},
      {4.0, '0', 0, "[00:01.00]<00:01.00>\xCE\xD2<00:02.00>\xB0\xAE<00:03.00>\r\n[00:04.00]<00:04.00>ab", 65},
  };
  for (const auto& step : steps) {
    clock.seconds = step.seconds;
    if (step.key == '1') {
      zv::RemoveCaretWordTag(buffer);
    } else {
      // Step two, for example: its tag goes in after 我 at 21, so the caret lands after 爱 at 21 +
      // 10 + 1 = 32.
      EXPECT_EQ(zv::StampCaretWord(buffer, clock, step.key == '0'), step.word) << step.text;
    }
    long start = 0;
    long end = 0;
    buffer.GetSel(start, end);
    EXPECT_EQ(start, step.caret) << step.text;
    EXPECT_EQ(end, step.caret) << step.text;
    buffer.SetSel(0, -1);
    EXPECT_EQ(buffer.GetSelText(), step.text);
    // Restoring the caret after the select-all read lets the next step stamp from it.
    buffer.SetSel(start, end);
  }
}

}  // namespace
