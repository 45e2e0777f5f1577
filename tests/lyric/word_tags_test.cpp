#include "lyric/word_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lyric/time_tag.h"

namespace {

using zv::TextSpan;

// The pieces of `text` that the spans cover.
std::vector<std::string> Pieces(const std::string& text, const std::vector<TextSpan>& spans) {
  std::vector<std::string> pieces;
  for (const TextSpan& span : spans) pieces.push_back(text.substr(span.offset, span.length));
  return pieces;
}

// GBK bytes of a few characters, so the tests show what the scans step over.
const std::string kWo = "\xCE\xD2";    // 我
const std::string kAi = "\xB0\xAE";    // 爱
const std::string kNi = "\xC4\xE3";    // 你
const std::string kComma = "\xA3\xAC";  // ，
const std::string kStop = "\xA1\xA3";   // 。

TEST(FindWordTags, ReadsLooseTagsAndLeavesOtherAnglesAsText) {
  const struct {
    std::string line;
    std::vector<std::string> tags;
  } cases[] = {
      {"[00:12.34]<00:12.34>" + kWo + "<00:12.80>" + kAi + "<00:13.10>",
       {"<00:12.34>", "<00:12.80>", "<00:13.10>"}},
      // The loose reading of line tags: a decimal fraction of any length, minutes not capped,
      // white space and signs where scanf takes them.
      {"<00:01.5 >a<123:04.567>b< 1: 2.3 >c", {"<00:01.5 >", "<123:04.567>", "< 1: 2.3 >"}},
      // Not tags: too short (as "[00:12.5]" is no line tag), no number, an unclosed "<".
      {"a <3 b <00:01.5> c <ab:cd.ef> d <00:01.00", {}},
      {"x < y <00:01.00>z", {"<00:01.00>"}},
      {"<<00:01.00>", {"<00:01.00>"}},
      // The line's own tags are not word tags, and a word tag needs no line tag.
      {"[00:01.00][00:02.00]plain", {}},
      {"<00:03.00>" + kNi, {"<00:03.00>"}},
  };
  for (const auto& c : cases) {
    const std::size_t from = zv::LeadingTimeTagsLength(c.line);
    EXPECT_EQ(Pieces(c.line, zv::FindWordTags(c.line, from)), c.tags) << c.line;
    EXPECT_EQ(zv::HasWordTags(c.line), !c.tags.empty()) << c.line;
  }
}

TEST(FindWordTags, StepsOverDoubleByteCharacters) {
  // GBK trail bytes lie at 0x40 and above, so no trail is "<" (0x3C) or ">" (0x3E); but a
  // four-byte GB18030 character holds digits, and a lone lead byte before "<" is no character
  // with it. The scan must take the bytes character by character in both cases.
  const std::string fourByte = "\x81\x30\x81\x30";  // U+0080
  const struct {
    std::string line;
    std::vector<std::string> tags;
  } cases[] = {
      {"<00:01.00>" + fourByte + "<00:02.00>", {"<00:01.00>", "<00:02.00>"}},
      {"\x81<00:01.00>x", {"<00:01.00>"}},
      // A ">" inside the tag's span that follows a lead byte is a character of its own, so the
      // tag ends there and does not read.
      {"<00:01\x81>.00>", {}},
      // A double-byte character whose trail is "]" ends no line tag: the next "]" does, and the
      // word tags start after it.
      {"[00:01.0\x95]0]<00:01.00>a", {"<00:01.00>"}},
      {"[00:01.00]" + kWo + "\x95<00:01.00>", {"<00:01.00>"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pieces(c.line, zv::FindWordTags(c.line, zv::LeadingTimeTagsLength(c.line))), c.tags) << c.line;
  }
}

TEST(ShiftWordTags, MovesEveryWordTagAndWritesItNormalised) {
  const struct {
    const char* line;
    long long delta;
    const char* shifted;  // null: nothing rewritten
  } cases[] = {
      {"<00:12.34>a<00:12.80>b<00:13.10>", 50, "<00:12.84>a<00:13.30>b<00:13.60>"},
      {"<0:1.5   >x< 1: 2.345 >y", 0, "<00:01.50>x<01:02.34>y"},
      {"<00:00.30>x<00:01.00>", -50, "<00:00.00>x<00:00.50>"},
      {"<99:59.99>x", 1, "<100:00.00>x"},
      // A tag without a fraction reads, but is not rewritten, as a line's tag would not be.
      {"<00:01     >x", 100, nullptr},
      {"no tags <here", 100, nullptr},
  };
  for (const auto& c : cases) {
    std::string text = c.line;
    EXPECT_EQ(zv::ShiftWordTags(text, 0, c.delta), c.shifted != nullptr) << c.line;
    EXPECT_EQ(text, c.shifted ? c.shifted : c.line) << c.line;
  }
}

TEST(ShiftLineTags, MovesTheWordTagsWithTheLineTags) {
  const struct {
    const char* line;
    double delta;
    const char* shifted;
  } cases[] = {
      {"[00:12.34]<00:12.34>a <00:12.80>b<00:13.10>", 0.5, "[00:12.84]<00:12.84>a <00:13.30>b<00:13.60>"},
      {"[00:12.34][01:00.00]<00:12.34>a<00:13.10>", -0.25, "[00:12.09][00:59.75]<00:12.09>a<00:12.85>"},
      // A line tag that reads without a fraction stops the shift of line tags, not of word tags.
      {"[00:12      ][00:20.00]<00:12.00>a", 1.0, "[00:12      ][00:20.00]<00:13.00>a"},
      {"<00:12.00>a<00:13.00>", 1.0, "<00:13.00>a<00:14.00>"},
      {"[00:01.00][99:59.90]<99:59.90>a", 0.5, "[00:01.50][100:00.40]<100:00.40>a"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    EXPECT_TRUE(zv::ShiftLineTags(line, c.delta)) << c.line;
    EXPECT_EQ(line, c.shifted) << c.line;
  }
}

TEST(StripWordTags, KeepsTheLineTagsAndTheText) {
  EXPECT_EQ(zv::StripWordTags("[00:12.34][00:50.00]<00:12.34>" + kWo + "<00:12.80>" + kAi + " <00:13.10>"),
            "[00:12.34][00:50.00]" + kWo + kAi + " ");
  EXPECT_EQ(zv::StripWordTags("a <3 b <0:1.5>"), "a <3 b <0:1.5>");
  EXPECT_EQ(zv::StripWordTags("<00:01.00>"), "");
}

TEST(SplitWords, CutsBeforeEachWord) {
  const struct {
    std::string text;
    std::vector<std::string> words;
  } cases[] = {
      {kWo + kAi + kNi, {kWo, kAi, kNi}},
      {"I love you", {"I ", "love ", "you"}},
      {"Don't stop, 2 nights!", {"Don't ", "stop, ", "2 ", "nights!"}},
      {"'quoted' it's", {"'quoted' ", "it's"}},
      {kWo + "love" + kNi + "42", {kWo, "love", kNi, "42"}},
      // Punctuation, double-byte too, stays with the word before it; before the first word it
      // starts that word.
      {kWo + kComma + kAi + kStop + " " + kNi, {kWo + kComma, kAi + kStop + " ", kNi}},
      {"  \"" + kWo + "\"", {"  \"" + kWo + "\""}},
      {"...", {"..."}},
      {"", {}},
      // Full-width letters and digits are double-byte characters, each a word.
      {"\xA3\xC1\xA3\xB1", {"\xA3\xC1", "\xA3\xB1"}},
      // A four-byte character is one word; a lone lead byte is not a word character.
      {"\x81\x30\x81\x30" "a\x81", {"\x81\x30\x81\x30", "a\x81"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pieces(c.text, zv::SplitWords(c.text)), c.words) << c.text;
}

}  // namespace
