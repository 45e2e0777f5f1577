/*
 * Tests the INI text helpers, which work on a string in memory. FindProfileValue gives a key's
 * value in a section, or nullopt when the section or key is absent. SetProfileValue returns new
 * text with one entry set and all other bytes untouched.
 */
#include "platform/profile/profile_text.h"

#include <gtest/gtest.h>

namespace {

using zv::FindProfileValue;
using zv::SetProfileValue;

TEST(ProfileTextTest, FindsEntriesWithoutRegardToCaseAndIgnoresOtherLines) {
  const std::string text =
      "Stray=before any section\r\n"
      "; a comment\r\n"
      "[ General ]\r\n"
      "no equals sign here\r\n"
      "  Author =  Zhang San  \r\n"
      "Empty=\r\n"
      "[Setup]\r\n"
      "author=other\r\n";
  // Spaces around the section name, key and value are trimmed, and lines before any section or
  // without '=' are skipped.
  EXPECT_EQ(FindProfileValue(text, "general", "AUTHOR"), "Zhang San");
  EXPECT_EQ(FindProfileValue(text, "General", "Empty"), "");
  EXPECT_EQ(FindProfileValue(text, "Setup", "Author"), "other");
  EXPECT_EQ(FindProfileValue(text, "General", "Stray"), std::nullopt);
  EXPECT_EQ(FindProfileValue(text, "General", "Missing"), std::nullopt);
  EXPECT_EQ(FindProfileValue(text, "Position", "Author"), std::nullopt);
  EXPECT_EQ(FindProfileValue("", "General", "Author"), std::nullopt);
}

TEST(ProfileTextTest, FirstEntryOfFirstSectionWins) {
  const std::string text = "[A]\nk=1\nk=2\n[a]\nk=3\n";
  // The second k and the later section [a], equal regardless of case, are both ignored.
  EXPECT_EQ(FindProfileValue(text, "A", "k"), "1");
}

TEST(ProfileTextTest, ReplacesAnEntryKeepingEveryOtherByte) {
  const std::string text = "; keep me\r\n[General]\r\nAuthor=old\r\nNewLineAfterModify=1\r\n\r\n[Position]\r\nX=5";
  // Only the entry's line changes, and its key takes the case the caller gave.
  EXPECT_EQ(SetProfileValue(text, "general", "author", "new"),
            "; keep me\r\n[General]\r\nauthor=new\r\nNewLineAfterModify=1\r\n\r\n[Position]\r\nX=5");
}

TEST(ProfileTextTest, AddsEntriesAfterTheSectionsLastEntryAndNewSectionsAtTheEnd) {
  EXPECT_EQ(SetProfileValue("[General]\nA=1\n\n[Setup]\nB=2\n", "General", "C", "3"),
            "[General]\nA=1\nC=3\n\n[Setup]\nB=2\n");
  // A missing final line end is added before the new section, and the new lines use CRLF.
  EXPECT_EQ(SetProfileValue("[General]\r\nA=1", "Setup", "B", "2"), "[General]\r\nA=1\r\n[Setup]\r\nB=2\r\n");
  EXPECT_EQ(SetProfileValue("[Setup]", "Setup", "B", "2"), "[Setup]\r\nB=2\r\n");
  // A lone trailing \r is completed to \r\n, so no stray byte joins the next line.
  EXPECT_EQ(SetProfileValue("[A]\r\nk=0\r", "B", "x", "1"), "[A]\r\nk=0\r\n[B]\r\nx=1\r\n");
  EXPECT_EQ(SetProfileValue("", "Setup", "B", "2"), "[Setup]\r\nB=2\r\n");
}

TEST(ProfileTextTest, AValueCannotBreakOutOfItsLine) {
  // The value is cut at its first line break, so the injected section never enters the text.
  std::string text = SetProfileValue("", "Setup", "InsertInfo", "one\n[General]\nAuthor=evil");
  EXPECT_EQ(text, "[Setup]\r\nInsertInfo=one\r\n");
  EXPECT_EQ(FindProfileValue(text, "General", "Author"), std::nullopt);
}

}  // namespace
