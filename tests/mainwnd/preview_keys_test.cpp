// The keys of the editor's command table while the preview is shown: each one is pressed as a
// user presses it, on the widget that has the keyboard (the preview pane), in a real window
// playing the generated song, and must do what it does in the editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/dialogs/find_replace_controller.h"
#include "mainwnd/keyboard_reference_wnd.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

constexpr char kLyric[] = "[01:00.00]line\r\nnext\r\n";

class PreviewKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    // Removing the stored config keeps speed and other settings from earlier runs out of the
    // checks; for example, F3 can only give 0.75 when the rate starts at 1.0.
    std::filesystem::remove(ConfigPath());
  }

  // A window of its own (not in host mode) with the song and the lyric opened, the preview shown
  // and the song playing, as the preview command leaves it.
  std::unique_ptr<CMainWnd> OpenPreviewingWindow() {
    session_.hostMode = 0;
    session_.currentSong = test::SongPath("tone.mp3");
    session_.currentLyric = folder_.Write("song.lrc", kLyric);
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    // Making the window active and processing events settles keyboard focus, which the key cases
    // later read from QApplication::focusWidget().
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    Transport& transport = window->TransportControls();
    EXPECT_TRUE(test::WaitUntil([&] { return transport.Flags().play; }));  // opened
    // The play flag is waited for before the preview command, so the preview starts on an open
    // song; its pause flag then shows the song is playing.
    window->OnCommand(ID_PREVIEW);
    EXPECT_TRUE(test::WaitUntil([&] { return transport.Flags().pause; }));  // playing
    return window;
  }

  HostSession session_;
  // Records each file dialog the window asks for, with whether it was a save dialog; the Ctrl+O
  // and Ctrl+S cases read this.
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

// Puts the song on hold at `seconds`, so a transport key has something to change.
void PauseAt(CMainWnd& window, double seconds) {
  window.Player().Pause();
  window.Player().Seek(seconds);
  // After Pause the play flag comes back, so waiting on it confirms the song is on hold at the new
  // position.
  EXPECT_TRUE(test::WaitUntil([&] { return window.TransportControls().Flags().play; }));
}

TEST_F(PreviewKeysTest, EveryKeyOfTheCommandTableActsWhileThePreviewIsShown) {
  struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // An empty `before` means the key is pressed on the song exactly as the preview command left
    // it, playing.
    std::function<void(CMainWnd&)> before;  // may be empty
    std::function<bool(CMainWnd&)> acted;
  };
  auto firstLine = [](CMainWnd& w) { return w.Editor()->GetLine(0); };
  auto dialogOpen = [](CMainWnd& w, bool findOnly) {
    FindReplaceDialog* dialog = w.FindReplace().CurrentDialog();
    // Ctrl+F and Ctrl+H share one dialog, so the find-only flag tells which command opened it.
    return dialog && dialog->isVisible() && dialog->IsFindOnly() == findOnly;
  };
  // F10 must leave a 14-character line whose new tag starts "[00:0", i.e. within the song's first
  // ten seconds. Alt+Right adds 0.10 s to give "[01:00.10]line" and leaves the preview, while F1
  // keeps it shown.
  const KeyCase cases[] = {
      {"Ctrl+F find", Qt::Key_F, Qt::ControlModifier, {}, [&](CMainWnd& w) { return dialogOpen(w, true); }},
      {"Ctrl+H replace", Qt::Key_H, Qt::ControlModifier, {}, [&](CMainWnd& w) { return dialogOpen(w, false); }},
      {"Ctrl+O open lyric", Qt::Key_O, Qt::ControlModifier, {},
       [this](CMainWnd&) { return prompter_.dialogs.size() == 1 && !prompter_.dialogs[0].save; }},
      {"Ctrl+S save", Qt::Key_S, Qt::ControlModifier, {},
       [this](CMainWnd&) { return prompter_.dialogs.size() == 1 && prompter_.dialogs[0].save; }},
      {"Ctrl+P play", Qt::Key_P, Qt::ControlModifier, [](CMainWnd& w) { PauseAt(w, 2); },
       [](CMainWnd& w) { return w.TransportControls().Flags().pause; }},
      {"F5 pause", Qt::Key_F5, Qt::NoModifier, {}, [](CMainWnd& w) { return w.TransportControls().Flags().play; }},
      {"F7 back", Qt::Key_F7, Qt::NoModifier, [](CMainWnd& w) { PauseAt(w, 6); },
       [](CMainWnd& w) { return w.Player().CurrentPosition() < 1.5; }},
      {"F8 forward", Qt::Key_F8, Qt::NoModifier, [](CMainWnd& w) { PauseAt(w, 1); },
       [](CMainWnd& w) { return w.Player().CurrentPosition() > 5.5; }},
      {"F9 add tag", Qt::Key_F9, Qt::NoModifier, {},
       [&](CMainWnd& w) { return firstLine(w).size() == 24 && firstLine(w).substr(10) == "[01:00.00]line"; }},
      {"F10 replace tag", Qt::Key_F10, Qt::NoModifier, {},
       [&](CMainWnd& w) { return firstLine(w).size() == 14 && firstLine(w).rfind("[00:0", 0) == 0; }},
      {"F11 delete tag", Qt::Key_F11, Qt::NoModifier, {}, [&](CMainWnd& w) { return firstLine(w) == "line"; }},
      {"Alt+Right nudge", Qt::Key_Right, Qt::AltModifier, {},
       [&](CMainWnd& w) { return firstLine(w) == "[01:00.10]line" && !w.PreviewVisible(); }},
      {"F1 keyboard reference", Qt::Key_F1, Qt::NoModifier, {},
       [](CMainWnd& w) {
         auto* reference = w.findChild<CKeyboardReferenceWnd*>();
         return reference && reference->isVisible() && w.PreviewVisible();
       }},
      {"F3 slower", Qt::Key_F3, Qt::NoModifier, {}, [](CMainWnd& w) { return w.Player().Rate() == 0.75; }},
      {"F6 replay", Qt::Key_F6, Qt::NoModifier, [](CMainWnd& w) { PauseAt(w, 7.5); },
       [](CMainWnd& w) { return w.TransportControls().Flags().pause && w.Player().CurrentPosition() < 7.0; }},
  };
  for (const KeyCase& c : cases) {
    // Each case starts from an empty dialog record and one unanswered path prompt, so Ctrl+O or
    // Ctrl+S see exactly one dialog and write nothing.
    prompter_.dialogs.clear();
    prompter_.pathAnswers = {std::nullopt};
    // A fresh window per case keeps one key's effect, such as a changed rate or tag, out of the
    // next case.
    auto window = OpenPreviewingWindow();
    if (c.before) c.before(*window);
    ASSERT_TRUE(window->PreviewVisible()) << c.name;
    QWidget* keyboard = QApplication::focusWidget();
    // The key is sent to the focused preview pane rather than the editor, so the check covers the
    // route a real keystroke takes.
    ASSERT_EQ(keyboard, window->Control(IDC_PREVIEW)) << c.name;
    QTest::keyClick(keyboard, c.key, c.modifiers);
    // Transport keys act through the player, so the effect is polled rather than read at once.
    EXPECT_TRUE(test::WaitUntil([&] { return c.acted(*window); })) << c.name;
  }
}

TEST_F(PreviewKeysTest, OtherKeysNeverReachTheHiddenText) {
  auto window = OpenPreviewingWindow();
  QWidget* preview = window->Control(IDC_PREVIEW);
  ASSERT_EQ(QApplication::focusWidget(), preview);
  // Letters, Delete, Return and Ctrl+X are outside the command table; none may edit the lyric
  // hidden behind the preview.
  QTest::keyClicks(preview, "ab");
  QTest::keyClick(preview, Qt::Key_Delete);
  QTest::keyClick(preview, Qt::Key_Return);
  QTest::keyClick(preview, Qt::Key_X, Qt::ControlModifier);  // cut: needs the toolbar or the menu
  QApplication::processEvents();
  EXPECT_EQ(window->Editor()->GetLine(0), "[01:00.00]line");
  // Beyond the text, the modified flag stays clear and the preview stays up, so no stray edit
  // slipped in and was undone.
  EXPECT_FALSE(window->Editor()->GetModify());
  EXPECT_TRUE(window->PreviewVisible());
}

}  // namespace
}  // namespace zv
