/*
 * Tests the INI file functions on a config.ini in a temporary folder. Reads give the default when
 * the file, section or key is missing. Integers are parsed from a leading number and clamped to
 * the int range, and strings lose surrounding quotes and are cut to the given size minus one.
 * Writes create the file or change it in place, matching section and key names regardless of case.
 */
#include "platform/profile/profile.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"

namespace {

using zv::GetPrivateProfileInt;
using zv::GetPrivateProfileString;
using zv::WritePrivateProfileString;

class ProfileTest : public ::testing::Test {
 protected:
  zv::test::TempFolder folder_;
  std::string ini_ = folder_.Path("config.ini");
};

TEST_F(ProfileTest, MissingFileOrKeyGivesTheDefault) {
  EXPECT_EQ(GetPrivateProfileInt("General", "NewLineAfterModify", 1, ini_), 1);
  EXPECT_EQ(GetPrivateProfileString("General", "Author", "nobody", 127, ini_), "nobody");
  folder_.Write("config.ini", "[General]\nOther=3\nEmpty=\n");
  EXPECT_EQ(GetPrivateProfileInt("General", "NewLineAfterModify", 1, ini_), 1);
  // An empty value gives the integer default, yet the string read returns the empty value itself.
  EXPECT_EQ(GetPrivateProfileInt("General", "Empty", 7, ini_), 7);
  EXPECT_EQ(GetPrivateProfileString("General", "Empty", "nobody", 127, ini_), "");
}

TEST_F(ProfileTest, IntegersComeFromALeadingNumber) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {{"0", 0},        {"1", 1},     {"-42", -42},         {"+5", 5},
               {"12abc", 12},   {"abc", 0},   {"\"3\"", 3},         {"-", 0},
               {"99999999999", 2147483647},   {"-99999999999", -2147483647 - 1}};
  // Out-of-range numbers clamp to INT_MAX and INT_MIN, quotes around a number are dropped, and a
  // lone sign or no digits gives 0, never the default 17.
  for (const auto& c : cases) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", c.value, ini_));
    // The read uses lower-case names for a key written as "S"/"K", so the match ignores case.
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 17, ini_), c.expected) << c.value;
  }
}

TEST_F(ProfileTest, StringsLoseSurroundingQuotesAndAreCutAtBufferSizeMinusOne) {
  folder_.Write("config.ini", "[G]\nA=\"quoted value\"\nB='x'\nC=\"open\nD=abcdef\n");
  EXPECT_EQ(GetPrivateProfileString("G", "A", "", 127, ini_), "quoted value");
  EXPECT_EQ(GetPrivateProfileString("G", "B", "", 127, ini_), "x");
  // An unmatched quote is kept as part of the text.
  EXPECT_EQ(GetPrivateProfileString("G", "C", "", 127, ini_), "\"open");
  // Size 4 leaves room for three characters, so abcdef becomes abc; sizes 1 and 0 give an empty
  // string.
  EXPECT_EQ(GetPrivateProfileString("G", "D", "", 4, ini_), "abc");
  EXPECT_EQ(GetPrivateProfileString("G", "D", "", 1, ini_), "");
  EXPECT_EQ(GetPrivateProfileString("G", "D", "", 0, ini_), "");
  EXPECT_EQ(GetPrivateProfileString("G", "Missing", "default", 4, ini_), "def");
}

TEST_F(ProfileTest, FirstWriteCreatesTheFileAndLaterWritesKeepOtherLines) {
  ASSERT_TRUE(WritePrivateProfileString("General", "Author", "me", ini_));
  // A new file gets the section and entry with CRLF line ends.
  EXPECT_EQ(zv::test::ReadFile(ini_), "[General]\r\nAuthor=me\r\n");
  folder_.Write("config.ini", "# mine\n[General]\nAuthor=me\n[Position]\nFrameFlags=2\n");
  ASSERT_TRUE(WritePrivateProfileString("GENERAL", "author", "you", ini_));
  ASSERT_TRUE(WritePrivateProfileString("General", "NewLineAfterModify", "0", ini_));
  // The comment, the LF line ends and the other section survive. The edited key takes the case the
  // writer gave, and a new key goes right after the section's last entry.
  EXPECT_EQ(zv::test::ReadFile(ini_),
            "# mine\n[General]\nauthor=you\nNewLineAfterModify=0\n[Position]\nFrameFlags=2\n");
}

TEST_F(ProfileTest, WhatCannotBeReadOrWrittenIsLeftAlone) {
  // A directory at the path cannot be written as a file; the write fails and the directory is left
  // in place.
  std::filesystem::create_directory(ini_);  // readable as a file: no
  EXPECT_FALSE(WritePrivateProfileString("General", "Author", "me", ini_));
  EXPECT_TRUE(std::filesystem::is_directory(ini_));
  // A missing parent folder is not created, so the write fails.
  EXPECT_FALSE(WritePrivateProfileString("General", "Author", "me", folder_.Path("no/such/config.ini")));
}

}  // namespace
