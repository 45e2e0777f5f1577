#include "lyric/timestamp_editing.h"

#include <gtest/gtest.h>

#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"
#include "platform/codepage/codepage.h"

namespace {

// Texts in these tests mark the selection: "|" a caret, "<" and ">" its start and end.
class TimestampEditingTest : public ::testing::Test {
 protected:
  struct FixedClock : zv::PlaybackClock {
    double CurrentPosition() override { return seconds; }
    double seconds = 12.5;
  };

  void SetUp(const std::string& marked) {
    std::string text;
    long start = -1, end = -1, position = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
      char c = marked[i];
      if (c == '|' || c == '<') start = position;
      if (c == '|' || c == '>') end = position;
      if (c == '|' || c == '<' || c == '>') continue;
      text += c;
      bool breakOrSecondByte = (c == '\r' && i + 1 < marked.size() && marked[i + 1] == '\n') ||
                               (static_cast<unsigned char>(c) >= 0x80 && zv::AnsiCharLength(marked, i) == 2);
      if (breakOrSecondByte) text += marked[++i];
      ++position;
    }
    buffer_ = zv::TextBuffer();
    buffer_.StreamInText(zv::testing::StringProducer(text));
    buffer_.SetSel(start, end);
  }

  std::string Marked() {
    long start, end;
    buffer_.GetSel(start, end);
    buffer_.SetSel(0, -1);
    std::u16string text = zv::AnsiToUtf16(buffer_.GetSelText());
    buffer_.SetSel(start, end);
    std::u16string marked;
    long position = 0;
    for (std::size_t i = 0;; ++i, ++position) {
      if (position == start) marked += start == end ? u"|" : u"<";
      if (position == end && start != end) marked += u">";
      if (i >= text.size()) break;
      marked += text[i];
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') marked += text[++i];
    }
    return zv::Utf16ToAnsi(marked);
  }

  zv::TextBuffer buffer_;
  FixedClock clock_;
};

struct Case {
  const char* before;
  bool newLine;
  const char* after;
};

TEST_F(TimestampEditingTest, AddTimeTagPutsTheTagBeforeTheCaretLine) {
  const Case cases[] = {
      {"hel|lo", true, "[00:12.50]hello\r\n|"},
      {"|hello\r\nworld", true, "[00:12.50]hello\r\n|world"},
      {"hel|lo", false, "[00:12.50]hel|lo"},
      {"[00:01.00]x|", false, "[00:12.50][00:01.00]x|"},
      {"h<el>lo", false, "[00:12.50]h<el>lo"},
      {"|", true, "[00:12.50]\r\n|"},
      {"[ti:x]|", false, "[00:12.50][ti:x]|"},
      // A selection over two lines: the caret line gets the tag, the start stays where it was.
      {"a<b\r\nc>d", false, "a<b\r\n[00:12.50]c>d"},
  };
  for (const Case& c : cases) {
    SetUp(c.before);
    zv::AddTimeTag(buffer_, clock_, c.newLine);
    EXPECT_EQ(Marked(), c.after) << c.before;
    EXPECT_TRUE(buffer_.GetModify());
  }
}

TEST_F(TimestampEditingTest, TaggingLineAfterLineAndUndoingOneStep) {
  SetUp("|one\r\ntwo");
  zv::AddTimeTag(buffer_, clock_, true);
  clock_.seconds = 75.25;
  zv::AddTimeTag(buffer_, clock_, true);
  clock_.seconds = 80;
  zv::AddTimeTag(buffer_, clock_, true);
  EXPECT_EQ(Marked(), "[00:12.50]one\r\n[01:15.25]two\r\n[01:20.00]\r\n|");
  buffer_.Undo();  // the line break appended after the last tag
  buffer_.Undo();  // the last tag
  EXPECT_EQ(Marked(), "[00:12.50]one\r\n[01:15.25]two\r\n|");
}

TEST_F(TimestampEditingTest, ReplaceTimeTagReplacesOnlyTheFirstTagOrAddsOne) {
  const Case cases[] = {
      {"[00:01.00][00:02.00]x|", false, "[00:12.50][00:02.00]x|"},
      {"he|llo", false, "[00:12.50]<hello>"},
      {"he|llo", true, "[00:12.50]hello\r\n|"},
      {"[00:01.00]a|\r\nb", true, "[00:12.50]a\r\n|b"},
      {"[01:02:03]a|", false, "[00:12.50]a|"},
  };
  for (const Case& c : cases) {
    SetUp(c.before);
    zv::ReplaceTimeTag(buffer_, clock_, c.newLine);
    EXPECT_EQ(Marked(), c.after) << c.before;
  }
}

TEST_F(TimestampEditingTest, DeleteTimeTagRemovesTheFirstTagAndCorrectsTheSelection) {
  const Case cases[] = {
      {"hello|", true, "hello|"},
      {"he<ll>o\r\nx", true, "he<ll>o\r\nx"},
      {"[00:0|1.00]x", false, "|x"},
      {"[00:01.00]<ab>c", false, "<ab>c"},
      {"[00:0<1.00]ab>c", false, "<ab>c"},
      {"[00:<01.0>0]x", false, "|x"},
      {"[00:01.00][00:02.00]x|", true, "[00:02.00]x\r\n|"},
      {"a<b\r\n[00:01.00]c>d", false, "a<b\r\nc>d"},
      // The tag holds a double-byte character ("癩", whose trail byte is ']'): it is removed whole.
      {"[00:1\xB0\x5D" "5.00]\xB8\xE8|", false, "\xB8\xE8|"},
  };
  for (const Case& c : cases) {
    SetUp(c.before);
    zv::DeleteTimeTag(buffer_, c.newLine);
    EXPECT_EQ(Marked(), c.after) << c.before;
    EXPECT_EQ(buffer_.GetModify(), std::string(c.before) != c.after) << c.before;
  }
}

// Word tags are written with "<" and ">", so these tests set the caret themselves.
TEST_F(TimestampEditingTest, ReplaceAndDeleteKeepTheWordTagsOfTheLine) {
  const struct {
    bool replace;  // F10, else F11
    const char* before;
    const char* after;
  } cases[] = {
      // The word tags move by the difference between the new tag and the old one.
      {true, "[00:10.00]<00:10.00>a <00:11.00>b<00:11.70>\r\nnext",
       "[00:12.50]<00:12.50>a <00:13.50>b<00:14.20>\r\nnext"},
      {true, "[00:20.00][00:40.00]<00:20.05>a<00:21.00>", "[00:12.50][00:40.00]<00:12.55>a<00:13.50>"},
      // Below zero they stop at zero; a tag read without a fraction counts its seconds.
      {true, "[00:20.00]<00:07.00>a<00:08.00>", "[00:12.50]<00:00.00>a<00:00.50>"},
      {true, "[00:10      ]<00:10.00>a", "[00:12.50]<00:12.50>a"},
      // Without a line tag one is added; the word tags keep their times.
      {true, "<00:10.00>a<00:11.00>", "[00:12.50]<00:10.00>a<00:11.00>"},
      {false, "[00:10.00]<00:10.00>a<00:11.00>", "<00:10.00>a<00:11.00>"},
  };
  for (const auto& c : cases) {
    buffer_ = zv::TextBuffer();
    buffer_.StreamInText(zv::testing::StringProducer(c.before));
    buffer_.SetSel(3, 3);
    if (c.replace) {
      zv::ReplaceTimeTag(buffer_, clock_, false);
    } else {
      zv::DeleteTimeTag(buffer_, false);
    }
    buffer_.SetSel(0, -1);
    EXPECT_EQ(buffer_.GetSelText(), c.after) << c.before;
    buffer_.Undo();
    buffer_.SetSel(0, -1);
    EXPECT_EQ(buffer_.GetSelText(), c.before) << "one undo step: " << c.before;
  }
}

TEST_F(TimestampEditingTest, ShiftAllTimeTagsShiftsLeadingTagsWithoutUndo) {
  const struct {
    double milliseconds;
    const char* before;
    const char* after;
  } cases[] = {
      {-500, "[00:10.00][00:20.00]x\r\nla [00:01.00]\r\n[ti:a]\r\n\r\n[00:00.30]<y>",
       "[00:09.50][00:19.50]x\r\nla [00:01.00]\r\n[ti:a]\r\n\r\n[00:00.00]<y>"},
      {290, "|[00:10.00]a", "|[00:10.28]a"},
      {570, "|[00:10.00]a", "|[00:10.56]a"},
      {500, "|[00:10.00]a\r\nb", "|[00:10.50]a\r\nb"},
      // A tag read loosely around a double-byte character, and a tag that grows by a digit.
      {500, "[00:01.50\xD6\xD0]\xCE\xC4\r\n[99:59.90]x|", "[00:02.00]\xCE\xC4\r\n[100:00.40]x|"},
      // A CR of a line's own, before its break and at the end of the text, stays in its line,
      // also when the whole line is written again.
      {500, "|[00:01.50\xD6\xD0]\xCE\xC4\r\r\n[00:01.50\xD6\xD0]b\r", "|[00:02.00]\xCE\xC4\r\r\n[00:02.00]b\r"},
  };
  for (const auto& c : cases) {
    SetUp(c.before);
    zv::CharRange selection = buffer_.GetExSel();
    zv::AddTimeTag(buffer_, clock_, false);
    buffer_.Undo();  // so that there is a step to redo
    buffer_.SetExSel(selection);
    zv::ShiftAllTimeTags(buffer_, c.milliseconds);
    EXPECT_EQ(Marked(), c.after) << c.before;
    EXPECT_TRUE(buffer_.GetModify());
    EXPECT_FALSE(buffer_.CanUndo());
    EXPECT_FALSE(buffer_.CanRedo());
  }
}

}  // namespace
