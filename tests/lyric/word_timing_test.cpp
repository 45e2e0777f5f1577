/*
 * Checks that word tags are read out of a line into tagless text plus marks of offset and
 * centisecond time, and how far into its word a given time has sung.
 */
#include "lyric/word_timing.h"

#include <gtest/gtest.h>

namespace {

using zv::SungPart;

TEST(WordTiming, ReadsTheTextWithoutTagsAndTheTimesOfItsWords) {
  const zv::WordTimedText timed = zv::ReadWordTiming("<00:01.00>I <00:01.50>love<00:02.50> <3");
  EXPECT_EQ(timed.text, "I love <3");
  ASSERT_EQ(timed.marks.size(), 3u);
  EXPECT_EQ(timed.marks[0].offset, 0u);
  // Offsets count the tagless text: "I " is two long, so the second mark is at 2, and 01.50 reads
  // as 150.
  EXPECT_EQ(timed.marks[1].offset, 2u);
  EXPECT_EQ(timed.marks[1].time, 150);
  EXPECT_EQ(timed.marks[2].offset, 6u);
  EXPECT_TRUE(zv::ReadWordTiming("plain <3").marks.empty());
}

// At 125 the word at 0–2 runs from 100 to 150, so it is (125 − 100) / 50 = 0.5 sung. At 175 the
// word at 2–6 is (175 − 150) / 100 = 0.25 sung.
TEST(WordTiming, SungPartFillsTheWordBeingSung) {
  const zv::WordTimedText timed = zv::ReadWordTiming("<00:01.00>I <00:01.50>love<00:02.50>");
  const struct {
    int time;
    SungPart sung;
  } cases[] = {
      {99, {0, 0, 0.0}},     {100, {0, 2, 0.0}},   {125, {0, 2, 0.5}},
      {175, {2, 6, 0.25}},   {250, {6, 6, 1.0}},   {9000, {6, 6, 1.0}},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::SungPartAt(timed, c.time), c.sung) << c.time;

  // No end tag: the last word is sung whole at its tag; a next tag that is not later fills the
  // word at once.
  EXPECT_EQ(zv::SungPartAt(zv::ReadWordTiming("<00:01.00>ab<00:02.00>cd"), 200), (SungPart{4, 4, 1.0}));
  EXPECT_EQ(zv::SungPartAt(zv::ReadWordTiming("<00:02.00>ab<00:02.00>cd<00:03.00>"), 200), (SungPart{2, 4, 0.0}));
  EXPECT_EQ(zv::SungPartAt(zv::ReadWordTiming("<00:02.00>ab<00:01.00>cd"), 250), (SungPart{4, 4, 1.0}));
}

}  // namespace
