/*
 * Tests putting a preset text at the head or tail of a lyric buffer, with the line-break rules at
 * the join, that the insertion is one undo step, and inserting the preset stored in the
 * configuration file.
 */
#include "document/preset/preset_insertion.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "document/config.h"
#include "document/temp_folder.h"
#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

// A lyric buffer holding `ansi`, loaded as a file is (unmodified, nothing to undo).
class Lyric {
 public:
  // Streaming the text in loads it as a file is loaded, so GetModify and CanUndo start false.
  explicit Lyric(const std::string& ansi) {
    buffer.StreamInText(zv::testing::StringProducer(ansi));
  }
  std::string Text() {
    // A selection from 0 to -1 covers the whole buffer.
    buffer.SetSel(0, -1);
    return buffer.GetSelText();
  }
  zv::TextBuffer buffer;
};

// Any non-zero position puts the preset first, followed by CRLF unless it already ends in one.
// Position 0 appends, adding CRLF before the preset unless the lyric is empty or already ends in
// CRLF.
TEST(PresetInsertionTest, HeadAndTailLineBreakRules) {
  // lyric, preset, position, result
  const std::vector<std::tuple<const char*, const char*, int, const char*>> cases = {
      {"x\r\ny", "by a", 1, "by a\r\nx\r\ny"},
      {"x\r\ny", "by a\r\n", 1, "by a\r\nx\r\ny"},      // no second line break
      {"x", "a", 7, "a\r\nx"},                           // any non-zero position is the head
      {"", "a", 1, "a\r\n"},
      {"x\r\ny", "by a", 0, "x\r\ny\r\nby a"},
      {"x\r\ny\r\n", "by a", 0, "x\r\ny\r\nby a"},      // the last line is empty already
      {"", "by a", 0, "by a"},
      {"x", "a\r\nb", 0, "x\r\na\r\nb"},
  };
  for (const auto& [lyric, preset, position, result] : cases) {
    Lyric text(lyric);
    EXPECT_TRUE(zv::InsertPresetText(text.buffer, preset, position));
    EXPECT_EQ(text.Text(), result) << lyric << " + " << preset << " at " << position;
    EXPECT_TRUE(text.buffer.GetModify());
  }
}

// Undoing once restores the original text exactly and leaves nothing more to undo.
TEST(PresetInsertionTest, IsOneUndoableStep) {
  Lyric text("[00:01.00]la\r\n[00:02.00]li");
  ASSERT_TRUE(zv::InsertPresetText(text.buffer, "by a\r\nmade with care", 1));
  ASSERT_TRUE(text.buffer.CanUndo());
  text.buffer.Undo();
  EXPECT_EQ(text.Text(), "[00:01.00]la\r\n[00:02.00]li");
  EXPECT_FALSE(text.buffer.CanUndo());
}

TEST(PresetInsertionTest, StoredPresetOrNothing) {
  zv::test::TempFolder folder;
  std::string config = folder.Path("config.ini");
  Lyric text("x");
  // With no configuration file, the stored preset is empty and the call returns false without
  // touching or modifying the buffer.
  EXPECT_FALSE(zv::InsertStoredPreset(text.buffer, config));  // no file: empty text, nothing happens
  EXPECT_EQ(text.Text(), "x");
  EXPECT_FALSE(text.buffer.GetModify());

  // Position 1 stores a head insertion, so the preset lands before "x".
  zv::SaveInsertInfo(config, "a\r\nb", 1);
  EXPECT_TRUE(zv::InsertStoredPreset(text.buffer, config));
  EXPECT_EQ(text.Text(), "a\r\nb\r\nx");
}

}  // namespace
