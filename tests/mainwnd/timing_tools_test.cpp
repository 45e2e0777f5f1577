// The timing tools of the main window, used as a person uses them: real key events on the real
// window, offscreen, with a real player where the song matters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

class TimingToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());
  }

  // A window of its own (not in host mode) with `lyric` loaded from a file: clean.
  std::unique_ptr<CMainWnd> OpenWindowWith(const std::string& lyric) {
    session_.hostMode = 0;
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    EXPECT_TRUE(window->Document().LoadLyric(folder_.Write("song.lrc", lyric)));
    return window;
  }

  static std::string Lines(CSyntaxRichEditCtrl& editor) {
    std::string text;
    for (int i = 0; i < editor.GetLineCount(); ++i) text += (i ? "|" : "") + editor.GetLine(i);
    return text;
  }

  static void PressUndo(CSyntaxRichEditCtrl& editor) {
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
  }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

// Shifting every tag and sorting are one undo step each; undo gives back the text as it was and,
// for the sort, the modified flag it had.
TEST_F(TimingToolsTest, ShiftAndSortAreOneUndoStepEach) {
  auto window = OpenWindowWith("[00:02.00]b\r\n[00:01.00]a\r\n");
  CSyntaxRichEditCtrl& editor = *window->Editor();
  const std::string loaded = Lines(editor);

  window->OnCommand(ID_SHIFT_LATER);
  EXPECT_EQ(Lines(editor), "[00:02.50]b|[00:01.50]a|");
  window->OnCommand(ID_SORT_COMPRESSED);
  EXPECT_EQ(Lines(editor), "[00:01.50]a|[00:02.50]b|");
  PressUndo(editor);
  EXPECT_EQ(Lines(editor), "[00:02.50]b|[00:01.50]a|");
  EXPECT_TRUE(editor.GetModify());
  PressUndo(editor);
  EXPECT_EQ(Lines(editor), loaded);
  EXPECT_FALSE(editor.CanUndo());

  // A sort of the clean text, by mistake, and back.
  editor.SetModify(false);
  window->OnCommand(ID_SORT_EXPANDED);
  EXPECT_EQ(Lines(editor), "[00:01.00]a|[00:02.00]b|");
  EXPECT_FALSE(editor.GetModify());
  PressUndo(editor);
  EXPECT_EQ(Lines(editor), loaded);
  EXPECT_FALSE(editor.GetModify());
}

}  // namespace
}  // namespace zv
