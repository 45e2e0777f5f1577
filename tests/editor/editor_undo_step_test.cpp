// Undo steps made of several changes: the way shifting and sorting become undoable.
#include "editor_fixture.h"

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

}  // namespace
}  // namespace zv_test
