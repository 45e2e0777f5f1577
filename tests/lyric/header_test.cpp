/*
 * Checks how bracketed header lines are parsed into a LyricHeader, written back and moved through
 * numbered fields. ParseHeaderLine fills a given header, or the process-wide instance when given
 * only a line. WriteHeader hands its text to a callback, and ShowHeader and CollectHeader go
 * through the HeaderFields interface.
 */
#include "lyric/header.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using zv::LyricHeader;
using zv::ParseHeaderLine;

TEST(ParseHeaderLine, StoresTheValueOfEachHeader) {
  // A pointer to member names the field each tag should fill, so one loop covers every tag.
  const struct {
    const char* line;
    std::string LyricHeader::*field;
    const char* value;
  } cases[] = {
      {"[ti:Song]", &LyricHeader::title, "Song"},
      {"[TI:Song]", &LyricHeader::title, "Song"},
      {"[ti:]", &LyricHeader::title, ""},
      {"[ti:A]B", &LyricHeader::title, "A"},
      {"[ar: Someone ]", &LyricHeader::artist, " Someone "},
      {"[Al:Album]", &LyricHeader::album, "Album"},
      {"[by:\xB0\x5D]", &LyricHeader::editor, "\xB0\x5D"},  // "癩": its trail byte is ']'
  };
  for (const auto& c : cases) {
    LyricHeader header;
    // Seeding a value shows that "[ti:]" stores an empty string rather than leaving the field
    // alone.
    header.*c.field = "before";
    EXPECT_TRUE(ParseHeaderLine(c.line, header)) << c.line;
    EXPECT_EQ(header.*c.field, c.value) << c.line;
  }
}

// "12ms" stops at the first non-digit, and "99999999999" overflows int and is expected to clamp to
// 2147483647.
TEST(ParseHeaderLine, ReadsTheOffsetAsAtoiDoes) {
  const struct {
    const char* line;
    int offset;
  } cases[] = {
      {"[offset:500]", 500}, {"[OFFSET: -1000]", -1000}, {"[offset:]", 0},
      {"[offset:abc]", 0},   {"[offset:12ms]", 12},      {"[offset:99999999999]", 2147483647},
  };
  for (const auto& c : cases) {
    LyricHeader header;
    header.offset = 7;
    EXPECT_TRUE(ParseHeaderLine(c.line, header)) << c.line;
    EXPECT_EQ(header.offset, c.offset) << c.line;
  }
}

TEST(ParseHeaderLine, OtherLinesAreLyricText) {
  // A tag with no colon, an unknown tag, a time tag and unclosed brackets are all rejected without
  // touching the header.
  for (const char* line : {"[offset]", "[re:tool]", "[00:10.00]x", "[ti", "[t]", "", "ti:x]", "[offset:5"}) {
    LyricHeader header;
    EXPECT_FALSE(ParseHeaderLine(line, header)) << line;
    EXPECT_EQ(header.offset, 0);
    EXPECT_TRUE(header.title.empty());
  }
}

// Title comes before editor whatever the order of assignment, and no offset line is expected
// though offset is 500.
TEST(WriteHeader, WritesTheNonEmptyValuesInOrder) {
  LyricHeader header;
  header.editor = "Me";
  header.title = "Song";
  header.offset = 500;
  std::string written;
  zv::WriteHeader([&](const std::string& text) { written += text; }, header);
  EXPECT_EQ(written, "[ti:Song]\r\n[by:Me]\r\n");
}

class FakeFields : public zv::HeaderFields {
 public:
  void ShowField(int code, const std::string& ansi) override { fields[code] = ansi; }
  // at() throws for a code that was never shown.
  std::string FieldText(int code) const override { return fields.at(code); }
  std::map<int, std::string> fields;
};

TEST(HeaderFields, ShowAndCollectUseTheFieldCodes) {
  LyricHeader header;
  header.title = "T";
  header.artist = "A";
  FakeFields fields;
  zv::ShowHeader(fields, header);
  // Every field is shown even when empty: code 1 title, 2 artist, 3 album, 7 editor.
  EXPECT_EQ(fields.fields, (std::map<int, std::string>{{1, "T"}, {2, "A"}, {3, ""}, {7, ""}}));

  fields.fields[3] = "Al";
  fields.fields[7] = "Ed";
  zv::CollectHeader(fields, header);
  EXPECT_EQ(header.album, "Al");
  EXPECT_EQ(header.editor, "Ed");
  EXPECT_EQ(header.title, "T");
}

TEST(LyricHeader, OneInstanceForTheProcessIsTheDefault) {
  // The instance is shared by the whole process, so it is cleared before and after use.
  LyricHeader::Instance().Clear();
  EXPECT_TRUE(ParseHeaderLine("[ar:X]"));
  EXPECT_EQ(LyricHeader::Instance().artist, "X");
  LyricHeader::Instance().Clear();
  EXPECT_TRUE(LyricHeader::Instance().artist.empty());
}

}  // namespace
