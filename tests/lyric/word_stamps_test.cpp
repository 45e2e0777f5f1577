#include "lyric/word_stamps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lines in these tests mark the caret with "#" (never a byte of a double-byte character).
constexpr char kCaret = '#';

struct Marked {
  std::string line;
  std::size_t caret;
};

Marked Unmark(std::string marked) {
  const std::size_t caret = marked.find(kCaret);
  if (caret != std::string::npos) marked.erase(caret, 1);
  return {marked, caret};
}

// The result as a marked line; a line that is done shows no caret.
std::string Mark(const zv::WordStampResult& result) {
  std::string marked = result.line;
  if (!result.nextLine) marked.insert(result.caret, 1, kCaret);
  return marked;
}

// GBK bytes of a few characters, so the cases show what the scans step over.
const std::string kWo = "\xCE\xD2";    // 我
const std::string kAi = "\xB0\xAE";    // 爱
const std::string kNi = "\xC4\xE3";    // 你
const std::string kComma = "\xA3\xAC";  // ，
const std::string kTrailBracket = "\x81\x5D";    // a double-byte character whose trail byte is "]"
const std::string kFourByte = "\x81\x30\x81\x30";  // U+0080, four bytes with digits in them

constexpr int kTime = 1234;  // the playing position of every stamp
const std::string kTag = "<00:12.34>";
const std::string kLineTag = "[00:12.34]";

TEST(StampWordAtCaret, TagsTheWordAtTheCaretAndMovesOn) {
  const struct {
    std::string line;
    bool restamp;
    std::string expected;  // without a caret: the caret goes on to the next line
  } cases[] = {
      // The first stamp on a line without a line tag writes one too.
      {"#" + kWo + kAi + kNi, false, kLineTag + kTag + kWo + "#" + kAi + kNi},
      {"[00:10.00]<00:10.00>" + kWo + "#" + kAi + kNi, false,
       "[00:10.00]<00:10.00>" + kWo + kTag + kAi + "#" + kNi},
      // A caret inside the line's tag or inside a word stands at that word.
      {"[00:1#0.00]" + kWo + kAi, false, "[00:10.00]" + kTag + kWo + "#" + kAi},
      {"I lo#ve you", false, kLineTag + "I " + kTag + "love #you"},
      // Punctuation and spaces stay with the word before them; a "<" that is no tag is text.
      {"[00:10.00]" + kNi + kComma + "#" + kWo + "!", false, "[00:10.00]" + kNi + kComma + kTag + kWo + "!#"},
      {"[00:10.00]x<3 #y", false, "[00:10.00]x<3 " + kTag + "y#"},
      {"[00:10.00]" + kWo + "#love" + kNi, false, "[00:10.00]" + kWo + kTag + "love#" + kNi},
      {kTrailBracket + "#" + kFourByte, false, kLineTag + kTrailBracket + kTag + kFourByte + "#"},
      // The last word: the caret then stands at the end, where the end tag goes.
      {"[00:10.00]<00:10.00>" + kWo + "#" + kAi, false, "[00:10.00]<00:10.00>" + kWo + kTag + kAi + "#"},
      // A stamp adds to the tags of a word; a re-stamp rewrites its start tag, or adds one.
      {"[00:10.00]#<00:10.00>" + kWo, false, "[00:10.00]<00:10.00>" + kTag + kWo + "#"},
      {"[00:10.00]#<00:10.00>" + kWo, true, "[00:10.00]" + kTag + kWo + "#"},
      {"[00:10.00]#" + kWo, true, "[00:10.00]" + kTag + kWo + "#"},
      {"#" + kWo, true, kLineTag + kTag + kWo + "#"},
      // After the last word: the end tag, written or rewritten, and on to the next line.
      {"[00:10.00]" + kWo + kAi + "#", false, "[00:10.00]" + kWo + kAi + kTag},
      {"[00:10.00]" + kWo + kAi + "#<00:11.00>", false, "[00:10.00]" + kWo + kAi + kTag},
      {"[00:10.00]" + kWo + kAi + "<00:11.00>#", true, "[00:10.00]" + kWo + kAi + kTag},
      // A line without words gets its line tag only.
      {"#", false, kLineTag},
      {"[00:10.00]#", false, "[00:10.00]"},
  };
  for (const auto& c : cases) {
    const Marked in = Unmark(c.line);
    const zv::WordStampResult result = zv::StampWordAtCaret(in.line, in.caret, kTime, c.restamp);
    EXPECT_EQ(Mark(result), c.expected) << c.line;
    EXPECT_EQ(result.nextLine, c.expected.find(kCaret) == std::string::npos) << c.line;
  }
}

TEST(StampWordEnd, WritesTheEndRightAfterTheWord) {
  const std::string line = "[00:10.00]<00:10.00>" + kWo + "<00:11.00>" + kAi;
  const struct {
    std::string line;
    std::size_t word;
    std::string expected;
  } cases[] = {
      // A single tag between two words is the next one's start: the end goes in front of it.
      {line, 0, "[00:10.00]<00:10.00>" + kWo + kTag + "#<00:11.00>" + kAi},
      {"[00:10.00]<00:10.00>" + kWo + "<00:10.50><00:11.00>" + kAi, 0,
       "[00:10.00]<00:10.00>" + kWo + kTag + "#<00:11.00>" + kAi},
      // The end of the last word finishes the line.
      {line, 1, "[00:10.00]<00:10.00>" + kWo + "<00:11.00>" + kAi + kTag},
      {line + "<00:11.50>", 1, "[00:10.00]<00:10.00>" + kWo + "<00:11.00>" + kAi + kTag},
      {"I love", 0, kLineTag + "I #" + kTag + "love"},
  };
  for (const auto& c : cases) {
    const auto result = zv::StampWordEnd(c.line, c.word, kTime);
    ASSERT_TRUE(result) << c.line;
    EXPECT_EQ(Mark(*result), c.expected) << c.line;
    EXPECT_EQ(result->nextLine, c.expected.find(kCaret) == std::string::npos) << c.line;
  }
  EXPECT_FALSE(zv::StampWordEnd(line, 2, kTime));
  EXPECT_FALSE(zv::StampWordEnd("[00:10.00]", 0, kTime));
}

TEST(RemoveWordTagAtCaret, TakesTheWordsStartTagOut) {
  const struct {
    std::string line;
    std::string expected;  // empty: nothing to remove
  } cases[] = {
      {"[00:10.00]<00:10.00>" + kWo + "#<00:11.00>" + kAi + "<00:12.00>" + kNi,
       "[00:10.00]<00:10.00>" + kWo + kAi + "#<00:12.00>" + kNi},
      // The line tag stays; of an end and a start before a word, the start goes.
      {"[00:10.00]#<00:10.00>" + kWo, "[00:10.00]" + kWo + "#"},
      {kWo + "#<00:10.50><00:11.00>" + kAi, kWo + "<00:10.50>" + kAi + "#"},
      // After the last word, its end tag goes and the line is done.
      {"[00:10.00]" + kWo + "#<00:11.00>", "[00:10.00]" + kWo},
      {"[00:10.00]" + kWo + "#" + kAi, ""},
      {"[00:10.00]" + kWo + "#", ""},
  };
  for (const auto& c : cases) {
    const Marked in = Unmark(c.line);
    const auto result = zv::RemoveWordTagAtCaret(in.line, in.caret);
    ASSERT_EQ(result.has_value(), !c.expected.empty()) << c.line;
    if (result) {
      EXPECT_EQ(Mark(*result), c.expected) << c.line;
    }
  }
}

TEST(IsHeldStamp, OnlyAKeyHeldLongerThanAQuarterSecond) {
  EXPECT_FALSE(zv::IsHeldStamp(0));
  EXPECT_FALSE(zv::IsHeldStamp(250));
  EXPECT_TRUE(zv::IsHeldStamp(251));
}

}  // namespace
