#include "mainwnd/dialogs/find_replace_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/string_producer.h"
#include "mainwnd/dialogs/find_replace_controller.h"
#include "mainwnd/dialogs/lyric_text.h"
#include "services/midi_sequencer.h"
#include "services/sound_player.h"

namespace {

// The main window's find and replace, driven through the dialogs as a user would. The cue is
// the MIDI tune of make_test_sounds, whose sequencer shows whether it was played.
class FindReplaceDialogTest : public ::testing::Test {
 protected:
  FindReplaceDialogTest() {
    std::string ansi = "[00:01.00]la la\r\n[00:02.00]La li";
    editor_->StreamInText(zv::testing::StringProducer(ansi));
    editor_->SetSel(0, 0);
  }
  ~FindReplaceDialogTest() override { zv::SoundPlayer().Stop(); }

  static std::string CuePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tune.mid").string();
  }
  std::string Text() { return zv::testing::WholeText(*editor_); }
  // Types over the edit's text, one key per character (Chinese ones included).
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Clicks the box where its indicator is (a stretched box ends its hit area after the label).
  static void Tick(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  }
  static bool CuePlayed() { return zv::MidiSequencer::Instance().Playing(); }

  QWidget window_;
  zv::CSyntaxRichEditCtrl* editor_ = new zv::CSyntaxRichEditCtrl(&window_);
  zv::FindReplaceController controller_{*editor_, CuePath(), &window_};
};

TEST_F(FindReplaceDialogTest, FindDialogLooksLikeTheSystemOne) {
  zv::FindReplaceDialog* dialog = controller_.ShowFind();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->FindNextButton()->text(), QStringLiteral("查找下一个(&F)"));
  EXPECT_EQ(dialog->WholeWordBox()->text(), QStringLiteral("全字匹配(&W)"));
  EXPECT_EQ(dialog->MatchCaseBox()->text(), QStringLiteral("区分大小写(&C)"));
  EXPECT_EQ(dialog->UpButton()->text(), QStringLiteral("向上(&U)"));
  EXPECT_TRUE(dialog->DownButton()->isChecked());
  EXPECT_EQ(dialog->CancelButton()->text(), QStringLiteral("取消"));
  EXPECT_EQ(dialog->ReplaceEdit(), nullptr);
  EXPECT_FALSE(dialog->FindNextButton()->isEnabled());  // nothing to search for yet
}

TEST_F(FindReplaceDialogTest, FindNextSelectsEachMatchThenSoundsTheCue) {
  zv::FindReplaceDialog* dialog = controller_.ShowFind();
  Type(dialog->FindEdit(), QStringLiteral("la"));
  QTest::mouseClick(dialog->FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(editor_->GetSelText(), "la");
  EXPECT_EQ(editor_->GetExSel().cpMin, 10);
  Tick(dialog->MatchCaseBox());
  QTest::mouseClick(dialog->FindNextButton(), Qt::LeftButton);
  QTest::mouseClick(dialog->FindNextButton(), Qt::LeftButton);  // "La" does not match any more
  EXPECT_EQ(editor_->GetExSel().cpMin, 13);
  EXPECT_TRUE(CuePlayed());
  EXPECT_TRUE(dialog->isVisible());  // not found closes nothing and shows nothing

  QTest::mouseClick(dialog->UpButton(), Qt::LeftButton);
  QTest::mouseClick(dialog->FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(editor_->GetExSel().cpMin, 10);
}

TEST_F(FindReplaceDialogTest, ReplaceAndReplaceAll) {
  zv::FindReplaceDialog* dialog = controller_.ShowReplace();
  EXPECT_EQ(dialog->ReplaceButton()->text(), QStringLiteral("替换(&R)"));
  EXPECT_EQ(dialog->ReplaceAllButton()->text(), QStringLiteral("全部替换(&A)"));
  EXPECT_EQ(dialog->UpButton(), nullptr);
  Type(dialog->FindEdit(), QStringLiteral("la"));
  Type(dialog->ReplaceEdit(), QStringLiteral("啦"));
  QTest::mouseClick(dialog->ReplaceButton(), Qt::LeftButton);  // replaces the first, selects the next
  EXPECT_EQ(Text(), "[00:01.00]\xC0\xB2 la\r\n[00:02.00]La li");
  EXPECT_EQ(editor_->GetExSel().cpMin, 12);

  QTest::mouseClick(dialog->ReplaceAllButton(), Qt::LeftButton);
  EXPECT_EQ(Text(), "[00:01.00]\xC0\xB2 \xC0\xB2\r\n[00:02.00]\xC0\xB2 li");
  EXPECT_FALSE(CuePlayed());
}

TEST_F(FindReplaceDialogTest, TextsAndOptionsOutliveTheDialogsAndOnlyTheLastIsKept) {
  zv::FindReplaceDialog* first = controller_.ShowReplace();
  Type(first->FindEdit(), QStringLiteral("li"));
  Type(first->ReplaceEdit(), QStringLiteral("lo"));
  Tick(first->WholeWordBox());
  QTest::mouseClick(first->FindNextButton(), Qt::LeftButton);

  zv::FindReplaceDialog* second = controller_.ShowFind();
  EXPECT_EQ(controller_.CurrentDialog(), second);
  EXPECT_EQ(second->FindEdit()->text(), QStringLiteral("li"));
  EXPECT_TRUE(second->WholeWordBox()->isChecked());
  QTest::mouseClick(first->CancelButton(), Qt::LeftButton);
  EXPECT_EQ(controller_.CurrentDialog(), second);
  QTest::mouseClick(second->CancelButton(), Qt::LeftButton);
  EXPECT_EQ(controller_.CurrentDialog(), nullptr);

  zv::FindReplaceDialog* third = controller_.ShowReplace();
  EXPECT_EQ(third->ReplaceEdit()->text(), QStringLiteral("lo"));
}

// The find dialog has no replacement text of its own: its searches keep the one typed last in a
// replace dialog, and the next replace dialog offers it and replaces with it.
TEST_F(FindReplaceDialogTest, TheFindDialogsSearchesKeepTheReplacementText) {
  zv::FindReplaceDialog* replace = controller_.ShowReplace();
  Type(replace->FindEdit(), QStringLiteral("la"));
  Type(replace->ReplaceEdit(), QStringLiteral("lo"));
  QTest::mouseClick(replace->FindNextButton(), Qt::LeftButton);
  QTest::mouseClick(replace->CancelButton(), Qt::LeftButton);

  zv::FindReplaceDialog* find = controller_.ShowFind();
  Type(find->FindEdit(), QStringLiteral("li"));
  QTest::mouseClick(find->FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(editor_->GetSelText(), "li");
  EXPECT_EQ(controller_.Request().replaceText, "lo");
  QTest::mouseClick(find->CancelButton(), Qt::LeftButton);

  replace = controller_.ShowReplace();
  EXPECT_EQ(replace->FindEdit()->text(), QStringLiteral("li"));
  EXPECT_EQ(replace->ReplaceEdit()->text(), QStringLiteral("lo"));
  QTest::mouseClick(replace->ReplaceButton(), Qt::LeftButton);  // the selected match
  EXPECT_EQ(Text(), "[00:01.00]la la\r\n[00:02.00]La lo");
}

}  // namespace
