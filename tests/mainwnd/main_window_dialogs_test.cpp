// The main window's dialog commands: find and replace from the editor's keys, the insert preset
// (set up through its dialog, then inserted from the toolbar) and the offset of every time tag.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/dialogs/find_replace_dialog.h"
#include "mainwnd/dialogs/find_replace_controller.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"

namespace zv {
namespace {

// Each test opens a fresh main window outside host mode, with the config file removed first so no
// earlier test's stored insert preset carries over, and a scripted prompter in place of message
// boxes.
class MainWindowDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());
    session_.hostMode = 0;
    window_ = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window_->show();
    // The window is made active and pending events run before any key is sent to its editor.
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }

  void PressInEditor(Qt::Key key) {
    QTest::keyClick(window_->Editor(), key, Qt::ControlModifier);
    QApplication::processEvents();  // the editor posts its key commands to the window
  }

  // Clicks the first button with the caption; with none, it records a failure and rejects the
  // dialog so the modal call still returns.
  static void Click(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text() == caption) return button->click();
    ADD_FAILURE() << "no button " << caption.toStdString();
    dialog.reject();
  }

  // Joins the editor's lines with single newlines, so two lines a and b read "a\nb".
  std::string EditorText() const {
    std::string text;
    for (int line = 0; line < window_->Editor()->GetLineCount(); ++line)
      text += (line ? "\n" : "") + window_->Editor()->GetLine(line);
    return text;
  }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  std::unique_ptr<CMainWnd> window_;
};

TEST_F(MainWindowDialogsTest, CtrlFAndCtrlHOpenDialogsThatSearchTheEditor) {
  window_->Editor()->ReplaceSelection("one two", true);
  PressInEditor(Qt::Key_F);
  FindReplaceDialog* first = window_->FindReplace().CurrentDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsFindOnly());
  EXPECT_TRUE(first->isVisible());

  PressInEditor(Qt::Key_F);  // a second dialog; only it is remembered
  FindReplaceDialog* second = window_->FindReplace().CurrentDialog();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  second->FindEdit()->setText(QStringLiteral("two"));
  second->DownButton()->setChecked(true);
  // With the caret at 0 and the search set downward, "two" is found after the four characters of
  // "one ", so the selection spans 4 to 7.
  window_->Editor()->SetSel(0, 0);
  second->FindNextButton()->click();
  long start = 0;
  long end = 0;
  window_->Editor()->GetSel(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 7);

  // The preview is shown first so there is one for the replace command to leave.
  window_->OnCommand(ID_PREVIEW);
  window_->OnCommand(ID_REPLACE);  // leaves the preview
  EXPECT_FALSE(window_->PreviewVisible());
  PressInEditor(Qt::Key_H);
  FindReplaceDialog* replace = window_->FindReplace().CurrentDialog();
  ASSERT_NE(replace, nullptr);
  EXPECT_FALSE(replace->IsFindOnly());
  EXPECT_EQ(replace->FindWhat(), QStringLiteral("two"));  // the kept search text
}

TEST_F(MainWindowDialogsTest, PresetSetUpInItsDialogIsInsertedAsOneUndoableStep) {
  window_->Editor()->ReplaceSelection("[00:01.00]a", true);
  // The answer is registered before the command, since the command's modal dialog blocks until the
  // handler clicks a button.
  test::AnswerNextModalDialog([](QDialog& dialog) {
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("1016"))->setPlainText(QStringLiteral("by me"));
    dialog.findChild<QRadioButton*>(QStringLiteral("1017"))->click();  // to the head
    Click(dialog, QStringLiteral("确定"));
  });
  window_->OnCommand(ID_SET_INSERT_INFO);
  std::string stored;
  int position = 0;
  // The preset is kept in the config file, with position 1 from the head button.
  LoadInsertInfo(ConfigPath(), stored, position);
  EXPECT_EQ(stored, "by me");
  EXPECT_EQ(position, 1);
  EXPECT_EQ(EditorText(), "[00:01.00]a");  // setting up inserts nothing

  // Triggering the toolbar action, not OnCommand, also checks that focus returns to the editor;
  // one undo then removes the whole inserted line.
  window_->CommandAction(ID_INSERT_INFO)->trigger();
  EXPECT_EQ(EditorText(), "by me\n[00:01.00]a");
  EXPECT_EQ(window_->focusWidget(), window_->Editor());
  window_->OnCommand(ID_UNDO);
  EXPECT_EQ(EditorText(), "[00:01.00]a");
}

TEST_F(MainWindowDialogsTest, OffsetDialogShiftsEveryTagOnlyWhenAccepted) {
  window_->Editor()->ReplaceSelection("[00:01.00]a\r\n[00:02.50]b", true);
  test::AnswerNextModalDialog([](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("1034"));
    edit->selectAll();
    // Selecting all first makes the typed offset replace the edit's text; -500 ms turns 1.00 into
    // 0.50 and 2.50 into 2.00.
    QTest::keyClicks(edit, "-500");
    Click(dialog, QStringLiteral("确定"));
  });
  window_->OnCommand(ID_SHIFT_BY_OFFSET);
  EXPECT_EQ(EditorText(), "[00:00.50]a\n[00:02.00]b");

  // Cancelling must leave the tags as the first offset left them.
  test::AnswerNextModalDialog([](QDialog& dialog) { Click(dialog, QStringLiteral("取消")); });
  window_->OnCommand(ID_SHIFT_BY_OFFSET);
  EXPECT_EQ(EditorText(), "[00:00.50]a\n[00:02.00]b");
}

}  // namespace
}  // namespace zv
