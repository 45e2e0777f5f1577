/*
 * Tests the lyric time-tag helpers: writing seconds as "[mm:ss.xx]", finding a leading tag in the
 * loose scanf-like form, turning a tag into centiseconds, and shifting one tag or a line's leading
 * run of tags. Each test walks a table of cases and streams the input, so a failure names its
 * case. The shift tests check both the returned flag and the text. A case that does not read must
 * therefore leave its string exactly as it was.
 */
#include "lyric/time_tag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zv::FormatTimeTag;
using zv::GetLeadingTimeTag;
using zv::ShiftLineTags;
using zv::ShiftTimeTag;
using zv::TimeTagToCentiseconds;

TEST(FormatTimeTag, WritesMinutesSecondsAndTruncatedHundredths) {
  // Negative and NaN inputs clamp to "[00:00.00]". The fraction is cut, not rounded: 0.29 times
  // 100 falls just under 29, so it is written as 28 hundredths.
  const struct {
    double seconds;
    const char* tag;
  } cases[] = {
      {0.0, "[00:00.00]"},     {75.25, "[01:15.25]"},     {6000.0, "[100:00.00]"},
      {0.29, "[00:00.28]"},    {3599.99, "[59:59.98]"},   {12.34, "[00:12.33]"},  // 12.34 lies just below the decimal value
      {-3.5, "[00:00.00]"},    {std::nan(""), "[00:00.00]"},
      {1e300, "[357913:56.00]"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTimeTag(c.seconds), c.tag) << c.seconds;
}

TEST(GetLeadingTimeTag, RecognisesTheLooseScanfForm) {
  const struct {
    const char* text;
    const char* tag;  // null: no tag
  } cases[] = {
      {"[00:12.50]hello", "[00:12.50]"},
      {"[00:12.500]x", "[00:12.500]"},
      {"[01:02:03]x", "[01:02:03]"},
      {"[ 1: -2.5 ]x", "[ 1: -2.5 ]"},
      {"[00:00.-20]x", "[00:00.-20]"},
      {"[00:12.5]x", nullptr},
      {"[0:12.50]x", nullptr},
      {"[ti:Song]", nullptr},
      {"[offset:500]", nullptr},
      {"", nullptr},
      {"x[00:12.50]", nullptr},
      {"[00:12.50", nullptr},
      {"[00:abcdef]", nullptr},
      {"[00:inf   ]", "[00:inf   ]"},
      // The trail byte 0x5D of a double-byte character is no closing bracket.
      {"[00:1\xB0\x5D" "5.00]", "[00:1\xB0\x5D" "5.00]"},
  };
  for (const auto& c : cases) {
    // The "unchanged" sentinel shows that a failed match leaves the output string untouched rather
    // than clearing it.
    std::string tag = "unchanged";
    bool found = GetLeadingTimeTag(c.text, tag);
    EXPECT_EQ(found, c.tag != nullptr) << c.text;
    EXPECT_EQ(tag, c.tag ? c.tag : "unchanged") << c.text;
  }
}

// Only minutes and seconds count: "[01:02:03]" reads as 62 seconds and ignores the third field.
// Text with no number reads as 0, and a total too large for an int is capped at its maximum.
TEST(TimeTagToCentiseconds, CountsTheNumbersThatRead) {
  const struct {
    const char* tag;
    int centiseconds;
  } cases[] = {
      {"[01:15.25]", 7525}, {"[00:12.500]", 1250}, {"[01:02:03]", 6200}, {"[00:12]", 1200},
      {"[00:00.-20]", -20}, {"[00:-1.-50]", -150}, {"[ti:x]", 0},       {"[5]", 0},
      {"[99999999999:00.00]", std::numeric_limits<int>::max()}, {"[999999999:00.00]", std::numeric_limits<int>::max()},
  };
  // "[ti:x]" and "[5]" read 0 through both functions, because neither counts as a tag.
  for (const auto& c : cases) {
    EXPECT_EQ(TimeTagToCentiseconds(c.tag), c.centiseconds) << c.tag;
    // Read in one go with its length, where it is a tag at all.
    const zv::LeadingTimeTag read = zv::ReadLeadingTimeTag(c.tag);
    EXPECT_EQ(read.length, zv::LeadingTimeTagLength(c.tag)) << c.tag;
    EXPECT_EQ(read.centiseconds, read.length != 0 ? c.centiseconds : 0) << c.tag;
  }
}

// The digits after the point are a decimal fraction of a second, cut to hundredths; a tag with
// two digits reads as the count of hundredths it always was.
TEST(TimeTagFraction, IsADecimalFractionOfASecond) {
  const struct {
    const char* tag;
    int centiseconds;
    const char* shifted;  // ShiftTimeTag by 0
  } cases[] = {
      {"[00:12.345]", 1234, "[00:12.34]"},   {"[00:12.500]", 1250, "[00:12.50]"},
      {"[00:12.5]", 1250, "[00:12.50]"},     {"[00:12.999999]", 1299, "[00:12.99]"},
      {"[00:12.005]", 1200, "[00:12.00]"},   {"[01:59.0]", 11900, "[01:59.00]"},
      {"[00:12.05]", 1205, "[00:12.05]"},    {"[00:12.50]", 1250, "[00:12.50]"},
      {"[00:12.99]", 1299, "[00:12.99]"},    {"[00:00.-20]", -20, "[00:00.00]"},
      {"[00:01.-5]", 50, "[00:00.50]"},      {"[00:12. 345]", 1234, "[00:12.34]"},
      {"[00:12.+5]", 1250, "[00:12.50]"},    {"[00:12.1234567890123]", 1212, "[00:12.12]"},
  };
  // A shift by zero still rewrites the tag in normal form. "[00:01.-5]" reads as 1 second minus
  // half a second, so it becomes 50 centiseconds and is written "[00:00.50]".
  for (const auto& c : cases) {
    EXPECT_EQ(TimeTagToCentiseconds(c.tag), c.centiseconds) << c.tag;
    std::string tag = c.tag;
    EXPECT_TRUE(ShiftTimeTag(tag, 0.0)) << c.tag;
    EXPECT_EQ(tag, c.shifted) << c.tag;
  }
  // Each tag moves by 50 centiseconds: 1234 becomes 1284, written "[00:12.84]"; 6050 becomes 6100,
  // written "[01:01.00]".
  std::string line = "[00:12.345][01:00.500]x";
  EXPECT_TRUE(ShiftLineTags(line, 0.5));
  EXPECT_EQ(line, "[00:12.84][01:01.00]x");
}

TEST(ShiftTimeTag, AddsTruncatedHundredthsAndNormalises) {
  const struct {
    const char* tag;
    double delta;
    const char* shifted;  // null: not readable, unchanged
  } cases[] = {
      {"[00:10.00]", -0.5, "[00:09.50]"},  {"[00:10.00]", 0.123, "[00:10.12]"},
      {"[00:10.00]", -0.015, "[00:09.99]"}, {"[00:75.00]", 0.0, "[01:15.00]"},
      {"[00:12.500]", 0.0, "[00:12.50]"},   {"[00:59.90]", 0.2, "[01:00.10]"},
      {"[99:59.99]", 0.01, "[100:00.00]"},  {"[00:10.00]", 0.29, "[00:10.28]"},
      {"[00:10.00]", 0.57, "[00:10.56]"},   {"[00:10.00]", 0.5, "[00:10.50]"},
      // Below zero the tag stays at zero.
      {"[00:00.30]", -0.5, "[00:00.00]"},   {"[00:00.30]", -1.8, "[00:00.00]"},
      {"[00:00.-20]", 0.0, "[00:00.00]"},   {"[00:10.00]", std::nan(""), "[00:10.00]"},
      {"[00:10.00]", -1e300, "[00:00.00]"},
      {"[01:02:03]", 0.5, nullptr},         {"[00:12]", 0.5, nullptr},
  };
  // A tag without a point fraction, such as "[00:12]" or "[01:02:03]", makes the shift return
  // false and keeps its text.
  for (const auto& c : cases) {
    std::string tag = c.tag;
    EXPECT_EQ(ShiftTimeTag(tag, c.delta), c.shifted != nullptr) << c.tag << " " << c.delta;
    EXPECT_EQ(tag, c.shifted ? c.shifted : c.tag) << c.tag << " " << c.delta;
  }
}

// The shift stops at the first byte that does not start a readable tag. Tags after text or after
// an unreadable tag stay as they are.
TEST(ShiftLineTags, ShiftsOnlyTheLeadingRunOfReadableTags) {
  const struct {
    const char* line;
    const char* shifted;
  } cases[] = {
      {"[00:01.00][00:05.00]la", "[00:01.50][00:05.50]la"},
      // Tags that change their length after one that keeps it.
      {"[00:01.00][00:12.345]la", "[00:01.50][00:12.84]la"},
      {"[00:01.00][99:59.90][00:02.00]la", "[00:01.50][100:00.40][00:02.50]la"},
      {"la [00:01.00]", "la [00:01.00]"},
      {"[00:01.00]la[00:02.00]", "[00:01.50]la[00:02.00]"},
      {"[00:01.00][01:02:03][00:02.00]x", "[00:01.50][01:02:03][00:02.00]x"},
      {"[ti:Song]", "[ti:Song]"},
      {"", ""},
      // Near the written form "[mm:ss.xx]": each is read as the loose reading reads it.
      {"[00:60.00]x", "[01:00.50]x"},
      {"[0a:01.00]x", "[0a:01.00]x"},
      {"[00:01.0a]x", "[00:01.50]x"},
      {"[00:01:00]x", "[00:01:00]x"},
      {"[\xb9\xb9:01.00]x", "[\xb9\xb9:01.00]x"},
      {"[00:01.00]\xb9\xb9[00:01.00]", "[00:01.50]\xb9\xb9[00:01.00]"},
      {"[99:59.49][00:00.00]x", "[99:59.99][00:00.50]x"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    // The flag is expected to be true exactly when the line's text changes, so the cases' before
    // and after strings also fix the return value.
    EXPECT_EQ(ShiftLineTags(line, 0.5), std::string(c.line) != c.shifted) << c.line;
    EXPECT_EQ(line, c.shifted);
  }
}

// With 20000 tags, each moving from one second to two, this checks that the whole leading run is
// shifted and no prefix of bounded length is left behind.
TEST(ShiftLineTags, ALongRunOfTagsIsShiftedWhole) {
  std::string line, expected;
  for (int i = 0; i < 20000; ++i) {
    line += "[00:01.00]";
    expected += "[00:02.00]";
  }
  EXPECT_TRUE(ShiftLineTags(line, 1.0));
  EXPECT_EQ(line, expected);
}

}  // namespace
