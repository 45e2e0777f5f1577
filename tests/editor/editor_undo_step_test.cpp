// Undo steps made of several changes: the way shifting and sorting become undoable.
#include "editor_fixture.h"
#include "lyric/word_timestamp_editing.h"

namespace zv_test {
namespace {

TEST_F(EditorTest, ChangesOfAStepUndoTogetherAndKeepTheHistoryBeforeIt) {
  SetText("a\r\nb");
  editor.SetSel(0, 0);
  editor.ReplaceSelection("[00:01.00]", true);
  {
    zv::ScopedUndoStep step(editor);
    for (int line : {0, 1}) {
      const long p = editor.LineIndex(line);
      editor.SetSel(p, p);
      editor.ReplaceSelection("[00:09.00]", false);  // without undo, yet part of the step
    }
  }
  EXPECT_EQ(Text(), "[00:09.00][00:01.00]a\r\n[00:09.00]b");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "[00:01.00]a\r\nb");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(), "a\r\nb");
  ASSERT_TRUE(editor.Redo());
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Text(), "[00:09.00][00:01.00]a\r\n[00:09.00]b");
}

// A whole-text replacement inside a step (as the sort makes one) keeps the history, and the
// step gives the modified flag back: clean stays clean, changed stays changed.
TEST_F(EditorTest, AWholeTextReplacementInAStepPutsBackTextAndModifiedFlag) {
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    SetText("b\r\na");
    editor.SetModify(modified);
    {
      zv::ScopedUndoStep step(editor);
      editor.StreamInText(ProducerOf("a\r\nb\r\n"));
      editor.SetModify(modified);
    }
    EXPECT_EQ(Text(), "a\r\nb\r\n");
    ASSERT_TRUE(editor.CanUndo());
    editor.SetSel(0, 0);
    editor.ReplaceSelection("x", true);  // a change after the step leaves the document changed
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Text(), "b\r\na");
    EXPECT_EQ(editor.GetModify(), modified);
    EXPECT_FALSE(editor.CanUndo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(Text(), "a\r\nb\r\n");
    EXPECT_EQ(editor.GetModify(), modified);
  }
}

TEST_F(EditorTest, AStepThatChangesNothingLeavesNoStep) {
  SetText("a");
  {
    zv::ScopedUndoStep outer(editor);
    zv::ScopedUndoStep inner(editor);
    editor.SetSel(0, 1);
    editor.ReplaceSelection("a", false);
  }
  EXPECT_FALSE(editor.CanUndo());
}

// A held key stamps a word's start on its press and the word's end on its release; the two undo
// as the one key action they are, and leave the stamp before them a step of its own.
TEST_F(EditorTest, AHeldWordStampUndoesAsOneStep) {
  struct FixedClock : zv::PlaybackClock {
    double CurrentPosition() override { return seconds; }
    double seconds = 9.0;
  } clock;
  const struct {
    const char* name;
    std::string next;  // the lines after the one stamped
    std::string held;  // after a stamp of "ab" at 9 s and a held stamp of "cd" from 1 s to 2 s
  } cases[] = {
      // After the last word of the last line, the line break that the caret moves on with
      // belongs to the step too.
      {"last line", "", "[00:01.00]<00:09.00>ab <00:01.00>cd<00:02.00>\r\n"},
      {"line before another", "\r\nef", "[00:01.00]<00:09.00>ab <00:01.00>cd<00:02.00>\r\nef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& next = c.next;
    SetText("[00:01.00]ab cd" + next);
    editor.SetSel(10, 10);
    clock.seconds = 9.0;
    EXPECT_EQ(zv::StampCaretWord(editor, clock, false), std::optional<std::size_t>(0));
    clock.seconds = 1.0;
    const std::optional<std::size_t> word = zv::StampCaretWord(editor, clock, false);
    ASSERT_EQ(word, std::optional<std::size_t>(1));
    clock.seconds = 2.0;
    zv::StampCaretLineWordEnd(editor, clock, *word);
    EXPECT_EQ(Text(), c.held);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Text(), "[00:01.00]<00:09.00>ab cd" + next);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Text(), "[00:01.00]ab cd" + next);
    EXPECT_FALSE(editor.CanUndo());
    ASSERT_TRUE(editor.Redo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(Text(), c.held);
  }
}

}  // namespace
}  // namespace zv_test
