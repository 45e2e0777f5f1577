// The timing tools of the main window, used as a person uses them: real key events on the real
// window, offscreen, with a real player where the song matters.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <set>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "document/timing_settings.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/time_tag.h"
#include "mainwnd/dialogs/reaction_calibration_dlg.h"
#include "mainwnd/keyboard_reference_wnd.h"
#include "mainwnd/logic/keyboard_reference.h"
#include "mainwnd/logic/timing_commands.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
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

  // A window playing the generated song with `lyric`, as the host player hands it over.
  std::unique_ptr<CMainWnd> OpenPlayingWindow(const std::string& lyric) {
    session_.hostMode = 0;
    session_.currentSong = test::SongPath("tone.mp3");
    session_.currentLyric = folder_.Write("song.lrc", lyric);
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    EXPECT_TRUE(test::WaitUntil([&] { return window->TransportControls().Flags().play; }));  // opened
    return window;
  }

  static void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
    QApplication::processEvents();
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

TEST_F(TimingToolsTest, NudgeKeysMoveTheCaretLinesTagAndRepeatedNudgesUndoTogether) {
  auto window = OpenWindowWith("[00:10.00]one\r\n[00:20.00]two\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  editor->SetSel(14, 14);  // in line two
  const struct {
    Qt::Key key;
    const char* line;
  } presses[] = {
      {Qt::Key_Left, "[00:19.90]two"}, {Qt::Key_Down, "[00:19.89]two"},
      {Qt::Key_Up, "[00:19.90]two"},   {Qt::Key_Right, "[00:20.00]two"}, {Qt::Key_Right, "[00:20.10]two"},
  };
  for (const auto& press : presses) {
    Press(editor, press.key, Qt::AltModifier);
    EXPECT_EQ(editor->GetLine(1), press.line);
  }
  EXPECT_EQ(editor->GetLine(0), "[00:10.00]one");
  EXPECT_TRUE(editor->GetModify());

  editor->SetSel(2, 2);  // line one: a step of its own
  Press(editor, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(editor->GetLine(0), "[00:09.90]one");
  PressUndo(*editor);
  EXPECT_EQ(Lines(*editor), "[00:10.00]one|[00:20.10]two|");
  PressUndo(*editor);
  EXPECT_EQ(Lines(*editor), "[00:10.00]one|[00:20.00]two|");
  EXPECT_FALSE(editor->GetModify());
  EXPECT_FALSE(editor->CanUndo());
}

TEST_F(TimingToolsTest, F6ReplaysTheCaretLineFromOneSecondBeforeItsTag) {
  auto window = OpenPlayingWindow("[00:03.00]sung\r\nuntagged\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  Transport& transport = window->TransportControls();
  window->Player().Seek(7.5);  // far from where the replay starts
  editor->SetSel(editor->LineIndex(1), editor->LineIndex(1));  // no tag: the one above counts

  Press(editor, Qt::Key_F6);
  ASSERT_TRUE(test::WaitUntil([&] { return transport.Flags().pause; }));  // playing
  const double position = window->Player().CurrentPosition();
  EXPECT_GE(position, 1.95);
  EXPECT_LT(position, 7.0);
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(TimingToolsTest, TheContextMenuOffersTheToolsWithTheirKeys) {
  auto window = OpenWindowWith("[00:10.00]one\r\n");
  QMenu menu;
  window->FillContextMenu(menu);
  std::map<int, QString> texts;
  for (QAction* action : menu.findChildren<QAction*>()) texts[action->data().toInt()] = action->text();
  EXPECT_EQ(texts[ID_NUDGE_EARLIER_100], "提前0.1秒\tAlt+←");
  EXPECT_EQ(texts[ID_NUDGE_LATER_10], "延后0.01秒\tAlt+↑");
  EXPECT_EQ(texts[ID_REPLAY_LINE], "重听本行\tF6");

  window->Editor()->SetSel(2, 2);
  window->OnCommand(ID_NUDGE_LATER_100);  // as the menu runs it
  EXPECT_EQ(window->Editor()->GetLine(0), "[00:10.10]one");
}

TEST_F(TimingToolsTest, F9AndF10WriteTheTagEarlierByTheStoredReactionTimeAtEverySpeed) {
  SaveReactionMs(ConfigPath(), 120);
  auto window = OpenPlayingWindow("one\r\n[00:09.00]two\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  window->Document().SetNewLineAfterModify(0);
  window->Player().Seek(5.0);  // held there while the song stands still

  editor->SetSel(0, 0);
  Press(editor, Qt::Key_F9);
  EXPECT_EQ(editor->GetLine(0), "[00:04.88]one");
  editor->SetSel(editor->LineIndex(1), editor->LineIndex(1));
  Press(editor, Qt::Key_F10);
  EXPECT_EQ(editor->GetLine(1), "[00:04.88]two");

  // At half speed the song moves on by half the reaction time while the user reacts.
  Press(editor, Qt::Key_F3);
  Press(editor, Qt::Key_F3);
  Press(editor, Qt::Key_F10);
  EXPECT_EQ(editor->GetLine(1), "[00:04.94]two");
}

// The calibration as the user runs it: the click track plays, F9 and Space count, OK waits for
// the eighth press and stores the median; the context menu then shows the value in use.
TEST_F(TimingToolsTest, TheCalibrationStoresTheMedianDelayOfAtLeastEightPresses) {
  auto window = OpenWindowWith("[00:10.00]one\r\n");
  int shown = -1;
  bool okWaited = false;
  test::AnswerNextModalDialog([&](QDialog& dialog) {
    auto& calibration = static_cast<CReactionCalibrationDlg&>(dialog);
    ASSERT_TRUE(test::WaitUntil([&] { return calibration.Playing(); }));
    for (int i = 0; i < kCalibrationMinimumPresses - 1; ++i) QTest::keyClick(&calibration, Qt::Key_F9);
    okWaited = !calibration.OkButton()->isEnabled();
    QTest::keyClick(&calibration, Qt::Key_Space);  // the eighth press, and it does not click a button
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(calibration.Statistics().presses, kCalibrationMinimumPresses);
    EXPECT_TRUE(calibration.Result()->text().contains(QStringLiteral("中位数")));
    shown = calibration.ReactionMs();
    calibration.OkButton()->click();
  });
  window->OnCommand(ID_CALIBRATE_REACTION);
  EXPECT_TRUE(okWaited);
  ASSERT_GE(shown, 0);
  EXPECT_EQ(LoadReactionMs(ConfigPath()), shown);
  EXPECT_EQ(window->Document().ReactionMs(), shown);

  QMenu menu;
  window->FillContextMenu(menu);
  QAction* info = nullptr;
  for (QAction* action : menu.findChildren<QAction*>())
    if (action->data().toInt() == ID_REACTION_INFO) info = action;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text().toStdString(), ReactionInfoText(shown));
  EXPECT_FALSE(info->isEnabled());
}

TEST_F(TimingToolsTest, F3AndF4StepThePlaybackSpeedWhichIsShownKeptAndStored) {
  auto window = OpenPlayingWindow("[00:01.00]one\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  QLabel* display = window->TransportControls().TimeDisplay();
  EXPECT_EQ(window->Player().Rate(), 1.0);
  EXPECT_TRUE(display->text().contains('|'));
  EXPECT_TRUE(display->toolTip().contains("F3"));
  EXPECT_TRUE(display->toolTip().contains("F4"));

  const struct {
    Qt::Key key;
    double speed;
  } presses[] = {{Qt::Key_F3, 0.75}, {Qt::Key_F3, 0.5}, {Qt::Key_F3, 0.5}, {Qt::Key_F4, 0.75}};
  for (const auto& press : presses) {
    Press(editor, press.key);
    EXPECT_EQ(window->Player().Rate(), press.speed);
    EXPECT_EQ(LoadPlaybackSpeed(ConfigPath()), press.speed);
  }
  EXPECT_TRUE(display->text().endsWith(QStringLiteral("×0.75"))) << display->text().toStdString();
  EXPECT_EQ(editor->GetLine(0), "[00:01.00]one");  // the keys change nothing in the text

  QMenu menu;
  window->FillContextMenu(menu);
  for (QAction* action : menu.findChildren<QAction*>()) {
    const int id = action->data().toInt();
    if (id >= ID_SPEED_FIRST && id < ID_SPEED_FIRST + 5) {
      EXPECT_EQ(action->isChecked(), id == ID_SPEED_FIRST + 1);
    }
    if (id == ID_SPEED_SLOWER || id == ID_SPEED_FASTER) {
      EXPECT_TRUE(action->text().endsWith(id == ID_SPEED_SLOWER ? "\tF3" : "\tF4"));
    }
  }
  window->OnCommand(ID_SPEED_FIRST + 2);  // 1.0× from the menu
  EXPECT_EQ(window->Player().Rate(), 1.0);
  EXPECT_TRUE(display->text().contains('|'));

  // A new window starts at the stored speed.
  window->OnCommand(ID_SPEED_FIRST + 4);
  window.reset();
  window = OpenPlayingWindow("[00:01.00]one\r\n");
  EXPECT_EQ(window->Player().Rate(), 1.5);
}

// The tag clock is the song's own time at every speed: a tag written while the song plays at
// half speed lies as close to the song position of the key press as one at normal speed (the
// positions read just before the key went down and just after the tag was written).
TEST_F(TimingToolsTest, ATagAtHalfSpeedIsAsExactAsAtNormalSpeed) {
  auto window = OpenPlayingWindow("first\r\nsecond\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  PlayerWrapper& player = window->Player();
  window->Document().SetNewLineAfterModify(1);
  editor->SetSel(0, 0);
  QTest::keyClick(editor, Qt::Key_P, Qt::ControlModifier);  // play
  ASSERT_TRUE(test::WaitUntil([&] { return window->TransportControls().Flags().pause; }));

  for (double speed : {1.0, 0.5}) {
    SCOPED_TRACE(speed);
    window->OnCommand(CommandOfSpeed(speed));
    ASSERT_EQ(player.Rate(), speed);
    const double target = player.CurrentPosition() + 0.3;
    ASSERT_TRUE(test::WaitUntil([&] { return player.CurrentPosition() >= target; }, 8000));
    const int line = editor->LineFromChar(-1);
    const double before = player.CurrentPosition();
    Press(editor, Qt::Key_F9);
    const double after = player.CurrentPosition();
    const std::string tagged = editor->GetLine(line);
    ASSERT_GE(tagged.size(), 10u);
    const int centiseconds = TimeTagToCentiseconds(tagged.substr(0, 10));
    // A tag truncates to hundredths, so it lies within a hundredth below the span.
    EXPECT_GE(centiseconds / 100.0, before - 0.0101) << tagged;
    EXPECT_LE(centiseconds / 100.0, after + 0.0001) << tagged;
  }
}

// F1 opens the keyboard reference, and it lists every key that the editor turns into a command
// (each pressed here as the user presses it, and seen to be one) with the menus' way of writing it.
TEST_F(TimingToolsTest, F1ShowsEveryKeyOfTheEditor) {
  auto window = OpenWindowWith("[00:10.00]one\r\n");
  CSyntaxRichEditCtrl* editor = window->Editor();
  EXPECT_EQ(window->findChild<CKeyboardReferenceWnd*>(), nullptr);
  Press(editor, Qt::Key_F1);
  auto* reference = window->findChild<CKeyboardReferenceWnd*>();
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(reference->isVisible());
  Press(editor, Qt::Key_F1);
  EXPECT_EQ(window->findChildren<CKeyboardReferenceWnd*>().size(), 1);

  QTableWidget* table = reference->Table();
  std::set<QString> listed;
  for (int row = 0; row < table->rowCount(); ++row) listed.insert(table->item(row, 0)->text());
  EXPECT_EQ(listed.size(), KeyboardReference().size());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  } commandKeys[] = {
      {Qt::Key_F, Qt::ControlModifier, "Ctrl+F"}, {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
      {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"}, {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
      {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"}, {Qt::Key_F1, Qt::NoModifier, "F1"},
      {Qt::Key_F3, Qt::NoModifier, "F3"},         {Qt::Key_F4, Qt::NoModifier, "F4"},
      {Qt::Key_F5, Qt::NoModifier, "F5"},         {Qt::Key_F6, Qt::NoModifier, "F6"},
      {Qt::Key_F7, Qt::NoModifier, "F7"},         {Qt::Key_F8, Qt::NoModifier, "F8"},
      {Qt::Key_F9, Qt::NoModifier, "F9"},         {Qt::Key_F10, Qt::NoModifier, "F10"},
      {Qt::Key_F11, Qt::NoModifier, "F11"},       {Qt::Key_Left, Qt::AltModifier, "Alt+←"},
      {Qt::Key_Right, Qt::AltModifier, "Alt+→"},  {Qt::Key_Down, Qt::AltModifier, "Alt+↓"},
      {Qt::Key_Up, Qt::AltModifier, "Alt+↑"},
  };
  for (const auto& key : commandKeys) {
    QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers);
    EXPECT_TRUE(CSyntaxRichEditCtrl::IsCommandKey(event)) << key.text;
    EXPECT_EQ(listed.count(QString::fromUtf8(key.text)), 1u) << key.text;
  }
  for (const char* key : {"Ctrl+Z", "Ctrl+Y", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+A", "Esc"})
    EXPECT_EQ(listed.count(QString::fromUtf8(key)), 1u) << key;
}

}  // namespace
}  // namespace zv
