#include <QTextBlock>

#include "editor_fixture.h"
#include "platform/file/atomic_file.h"

namespace zv_test {
namespace {

TEST_F(EditorTest, KeepsNulLoneCrAndUndecodableBytesAsCharactersOfTheirLine) {
  // NUL, a lone CR, an undecodable byte (0x80), U+2029 and U+00A0 written in GB18030, a CJK character.
  const std::string line(std::string("a\0b\rc\x80", 6) + "\x81\x36\xA6\x36" + "\x81\x30\x84\x32" + "\xD6\xD0");
  SetText(line + "\r\nnext");
  EXPECT_EQ(editor.GetLineCount(), 2);
  EXPECT_EQ(editor.GetLine(0), line);
  EXPECT_EQ(editor.LineLength(0), 9);  // one position per UTF-16 unit
  EXPECT_EQ(editor.LineIndex(1), 10);
  editor.SetSel(1, 5);
  EXPECT_EQ(editor.GetSelText(), std::string("\0b\rc", 4));
  editor.SetSel(0, -1);
  EXPECT_EQ(editor.GetSelText(), line + "\r\nnext");
}

// The document keeps "\r", U+2028, U+2029, U+FDD0 and U+FDD1 as lone low surrogates; characters
// beyond U+FFFF whose low half is one of those very units must come back whole, beside each
// stand-in, whichever way the text goes in and out.
TEST_F(EditorTest, StandInsBesideSupplementaryCharactersComeBackByteForByte) {
  // "\r", U+2028, U+2029, U+FDD0, U+FDD1.
  const std::string standIns[] = {"\r", "\x81\x36\xA6\x35", "\x81\x36\xA6\x36", "\x84\x30\xFA\x32",
                                  "\x84\x30\xFA\x33"};
  // U+2000D (D840 DC0D), U+1F428 (.. DC28), U+1F429 (.. DC29), U+1F450 (.. DC50), the crown U+1F451 (.. DC51).
  const std::string pairs[] = {"\x95\x32\x83\x39", "\x94\x39\xCD\x34", "\x94\x39\xCD\x35", "\x94\x39\xD1\x34",
                               "\x94\x39\xD1\x35"};
  std::string line = "[00:01.00]";
  for (const std::string& standIn : standIns) {
    for (const std::string& pair : pairs) line += standIn + pair + pair + standIn;
  }
  const std::string text = line + "\r\n" + pairs[4] + "\r\n";
  const std::string path = Path("pairs.lrc").string();
  ASSERT_TRUE(zv::WriteFileAtomically(path, text));

  editor.LoadFromFile(path);
  EXPECT_EQ(editor.GetLine(0), line);
  EXPECT_EQ(editor.document()->findBlockByNumber(1).text(), QString::fromUcs4(U"\U0001F451"));
  EXPECT_EQ(editor.LineLength(0), 10 + 5 * 5 * 6);  // a stand-in is one unit, a pair two
  ASSERT_TRUE(editor.SaveToFile(path));
  std::string saved;
  ASSERT_TRUE(zv::ReadWholeFile(path, saved));
  EXPECT_TRUE(saved == text);

  editor.SetSel(0, -1);
  EXPECT_EQ(editor.GetSelText(), text);
  editor.SetSel(editor.GetTextLength(), -1);
  editor.ReplaceSelection(text, true);
  editor.SetSel(0, -1);
  EXPECT_EQ(editor.GetSelText(), text + text);
}

TEST_F(EditorTest, ReplaceSelectionPutsTheCaretAfterTheTextAndMarksItModified) {
  SetText("hello\r\nworld");
  EXPECT_FALSE(editor.GetModify());
  editor.SetSel(6, 11);
  editor.ReplaceSelection("[00:01.00]x\r\ny", true);
  EXPECT_EQ(Text(), "hello\r\n[00:01.00]x\r\ny");
  long start, end;
  editor.GetSel(start, end);
  EXPECT_EQ(start, 19);
  EXPECT_EQ(end, 19);
  EXPECT_TRUE(editor.GetModify());
}

TEST_F(EditorTest, EachUndoableReplacementIsOneStepAndRedoable) {
  SetText("line");
  for (const char* tag : {"[00:01.00]", "[00:02.00]"}) {
    editor.SetSel(0, 0);
    editor.ReplaceSelection(tag, true);
  }
  editor.SetSel(0, 10);
  editor.ReplaceSelection("", true);
  EXPECT_EQ(Text(), "[00:01.00]line");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "[00:02.00][00:01.00]line");
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "line");
  EXPECT_FALSE(editor.Undo());
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Text(), "[00:01.00]line");
  EXPECT_TRUE(editor.CanRedo());
}

TEST_F(EditorTest, UndoKeepsTheLimit) {
  SetText("");
  editor.SetUndoLimit(100);
  for (int i = 0; i < 130; ++i) editor.ReplaceSelection("x", true);
  int undone = 0;
  while (editor.Undo()) ++undone;
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(Text(), std::string(30, 'x'));
}

// A replacement that cannot be undone leaves no step that would restore text at positions that
// no longer hold it.
TEST_F(EditorTest, ReplacementWithoutUndoLeavesNoStaleSteps) {
  SetText("[00:10.00]a\r\n[00:20.00]b");
  editor.SetSel(0, 0);
  editor.ReplaceSelection("[00:01.00]", true);
  editor.SetSel(0, 20);
  editor.ReplaceSelection("[00:09.50]", false);
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.Undo());
  EXPECT_EQ(Text(), "[00:09.50]a\r\n[00:20.00]b");
  EXPECT_TRUE(editor.GetModify());
}

TEST_F(EditorTest, HiddenSelectionIsNotShownUntilShownAgain) {
  const QBrush highlight = editor.palette().brush(QPalette::Active, QPalette::Highlight);
  editor.HideSelection(true);
  EXPECT_EQ(editor.palette().brush(QPalette::Active, QPalette::Highlight), editor.palette().brush(QPalette::Active, QPalette::Base));
  editor.HideSelection(false);
  EXPECT_EQ(editor.palette().brush(QPalette::Active, QPalette::Highlight), highlight);
}

TEST_F(EditorTest, CutCopyPasteAndSelectAll) {
  SetText("ab\r\ncd");
  editor.SelectAll();
  EXPECT_EQ(editor.GetSelText(), "ab\r\ncd");
  editor.SetSel(1, 3);
  editor.Cut();
  EXPECT_EQ(Text(), "acd");
  ASSERT_TRUE(editor.CanPaste());
  editor.SetSel(3, 3);
  editor.Paste();
  EXPECT_EQ(Text(), "acdb\r\n");
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "ab\r\ncd");
}

}  // namespace
}  // namespace zv_test
