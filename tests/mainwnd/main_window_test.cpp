/*
 * Drives a shown CMainWnd through keys, commands, menus, resizes and closes, and checks the
 * window's widgets, actions and saved files afterwards. A ScriptedPrompter answers message boxes
 * and file dialogs from answers a test queues beforehand, and it records every prompt so the test
 * can count them. The fixture builds either a standalone window or a host-mode window opened on
 * the generated song and a lyric file in the temp folder. Helpers translate widget geometry into
 * client pixels and find menu actions by the id stored in their data. Tests call UpdateCommandUi
 * before reading whether an action is enabled, so the action state matches the document at that
 * moment.
 */
#include "mainwnd/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "document/ordinary_file_access.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window_look.h"
#include "document/scripted_prompter.h"
#include "mainwnd/transport.h"
#include "mainwnd/window_test_support.h"
#include "ui/slider_wnd.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A QApplication must exist before any widget is constructed, so this runs before every window
    // is created.
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());  // every test starts with the default settings
  }

  // A window on its own, not in host mode.
  std::unique_ptr<CMainWnd> OpenWindow() {
    // Resetting to a default HostSession stops a song or lyric path left by an earlier
    // OpenHostWindow in the same test from reaching this window.
    session_ = HostSession();
    session_.hostMode = 0;
    // The null audio output lets the window play songs without a sound device.
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    Show(*window);
    return window;
  }

  // A window started by the host player with the generated song and a lyric file.
  std::unique_ptr<CMainWnd> OpenHostWindow(const std::string& lyricPath) {
    // The other fields of session_ are left as they are; only these three are set for host mode.
    session_.hostMode = 1;
    session_.currentSong = test::SongPath("tone.mp3");
    session_.currentLyric = lyricPath;
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    Show(*window);
    return window;
  }

  // Making the window active and flushing the event queue lets the show, layout and focus events
  // run before a test reads focus or geometry; hasFocus stays false on a window that is not
  // active.
  static void Show(CMainWnd& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

  // Sizes the window so that its client area, inside the drawn frame, is `width` × `height`.
  static void ResizeClient(CMainWnd& window, int width, int height) {
    // The window size includes the frame, so the margins are added back. For example, margins of
    // 4, 30, 4 and 4 with a client area of 800 × 560 give resize(808, 594).
    const QMargins frame = window.contentsMargins();
    window.resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    QApplication::processEvents();
  }

  // Where a control is, in client pixels.
  static QRect ClientGeometry(const CMainWnd& window, const QWidget* control) {
    // Shifting by the top-left of contentsRect puts (0,0) at the client corner. For example, a
    // control at (521, 548) with contentsRect starting at (4, 30) reports (517, 518).
    return control->geometry().translated(-window.contentsRect().topLeft());
  }

  // The menu has no parent, so the caller owns it; the tests wrap it in a unique_ptr.
  static QMenu* FilledMenu(const std::function<void(QMenu&)>& fill) {
    auto* menu = new QMenu;
    fill(*menu);
    return menu;
  }

  // findChildren searches recursively by default, so actions inside submenus are found as well.
  // The first action whose data equals id is returned, and nullptr when none matches. An action
  // with no data reads as 0.
  static QAction* MenuAction(QMenu& menu, int id) {
    for (QAction* action : menu.findChildren<QAction*>())
      if (action->data().toInt() == id) return action;
    return nullptr;
  }

  // Tests read this back after the window has run; for example, a lyric that cannot be read clears
  // currentLyric here.
  HostSession session_;
  // Answers must be queued before the call that prompts, in the order the prompts come.
  test::ScriptedPrompter prompter_;
  // Holds the lyric files written for a test, so each test gets its own paths.
  test::TempFolder folder_;
};

TEST_F(MainWindowTest, TitleAndBackground) {
  auto window = OpenWindow();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvo歌词编辑器"));
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(247, 243, 247));
  // The lyric editor takes the keyboard as soon as the window is shown.
  EXPECT_TRUE(window->Editor()->hasFocus());
  EXPECT_EQ(static_cast<QLabel*>(window->Control(IDC_POSITION_LABEL))->text(), QStringLiteral("[00:00.00]"));
  EXPECT_EQ(static_cast<QLabel*>(window->Control(IDC_TIME_DISPLAY))->text(), QStringLiteral("00:00|00:00"));
}

TEST_F(MainWindowTest, TheWindowCarriesTheApplicationIconInEverySize) {
  auto window = OpenWindow();
  const QIcon icon = window->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  // Each listed size must be both advertised by the icon and rendered at exactly that size.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
  }
  EXPECT_EQ(ApplicationIcon().availableSizes(), sizes);  // what the application shows on its dialogs
}

TEST_F(MainWindowTest, MetadataBandOnOneRowFrom800Pixels) {
  auto window = OpenWindow();
  ResizeClient(*window, 800, 560);
  EXPECT_EQ(ClientGeometry(*window, window->Control(IDC_LABEL_EDITOR)).topLeft(), QPoint(517, 560 - 42));
  EXPECT_EQ(ClientGeometry(*window, window->Control(IDC_EDIT_EDITOR)).topLeft(), QPoint(547, 560 - 44));
  // At 800 pixels the metadata band is a single row, so the editor keeps 560 − 22 − 26 − 75 = 437
  // pixels of height.
  EXPECT_EQ(ClientGeometry(*window, window->Editor()), QRect(0, 75, 800, 560 - 22 - 26 - 75));

  // One pixel narrower and the band wraps: the artist label moves up to y = 500, and the editor
  // shrinks by 16 pixels to 560 − 38 − 26 − 75 = 421.
  ResizeClient(*window, 799, 560);
  EXPECT_EQ(ClientGeometry(*window, window->Control(IDC_LABEL_ARTIST)).topLeft(), QPoint(7, 560 - 60));
  EXPECT_EQ(ClientGeometry(*window, window->Control(IDC_LABEL_EDITOR)).topLeft(), QPoint(177, 560 - 42));
  EXPECT_EQ(ClientGeometry(*window, window->Control(IDC_UPLOAD)), QRect(347, 560 - 47, 81, 20));
  EXPECT_EQ(ClientGeometry(*window, window->Editor()), QRect(0, 75, 799, 560 - 38 - 26 - 75));
}

TEST_F(MainWindowTest, AResizeGivesTheKeyboardBackToTheLyric) {
  auto window = OpenWindow();
  QWidget* title = window->Control(IDC_EDIT_TITLE);
  title->setFocus();
  ASSERT_TRUE(title->hasFocus());
  // A resize moves focus from the title field back to the lyric editor.
  ResizeClient(*window, 820, 600);
  EXPECT_TRUE(window->Editor()->hasFocus());

  // In preview the editor is hidden, so after a resize focus goes to the preview control.
  window->OnCommand(ID_PREVIEW);
  title->setFocus();
  ResizeClient(*window, 780, 580);
  EXPECT_EQ(QApplication::focusWidget(), window->Control(IDC_PREVIEW));  // it stands in the editor's place
}

TEST_F(MainWindowTest, HostModeSwitchesFileCommandsReturnAndUpload) {
  const std::string lyric = folder_.Write("song.lrc", "line\r\n");
  auto host = OpenHostWindow(lyric);
  // The window counts as modified, yet in host mode Save stays disabled; in host mode Return
  // replaces the file commands.
  host->Editor()->ReplaceSelection("x", true);  // modified
  host->UpdateCommandUi();
  EXPECT_TRUE(host->CommandAction(ID_RETURN)->isEnabled());
  EXPECT_FALSE(host->CommandAction(ID_OPEN_SONG)->isEnabled());
  EXPECT_FALSE(host->CommandAction(ID_OPEN_LYRIC)->isEnabled());
  EXPECT_FALSE(host->CommandAction(ID_SAVE)->isEnabled());
  EXPECT_FALSE(host->Control(IDC_UPLOAD)->isEnabled());
  // In host mode the play tooltip names its F5 key.
  EXPECT_EQ(host->CommandAction(ID_PLAY)->toolTip(), QStringLiteral("播放(F5)"));
  QTest::keyClick(host->Editor(), Qt::Key_S, Qt::ControlModifier);  // no save dialog in host mode
  QTest::keyClick(host->Editor(), Qt::Key_O, Qt::ControlModifier);  // nor an open dialog
  QApplication::processEvents();
  EXPECT_TRUE(prompter_.dialogs.empty());
  // The host window is destroyed before the standalone one is built from the same session_.
  host.reset();

  auto own = OpenWindow();
  own->UpdateCommandUi();
  EXPECT_FALSE(own->CommandAction(ID_RETURN)->isEnabled());
  EXPECT_TRUE(own->CommandAction(ID_OPEN_SONG)->isEnabled());
  EXPECT_TRUE(own->CommandAction(ID_OPEN_LYRIC)->isEnabled());
  EXPECT_FALSE(own->CommandAction(ID_SAVE)->isEnabled());  // nothing modified yet
  EXPECT_FALSE(own->Control(IDC_UPLOAD)->isEnabled());     // no text yet
  EXPECT_FALSE(own->CommandAction(ID_PLAY)->isEnabled());  // no song
  // Typing in the editor enables Save, Upload and Undo.
  QTest::keyClicks(own->Editor(), "abc");
  QApplication::processEvents();  // the idle update runs when the loop goes idle
  own->UpdateCommandUi();
  EXPECT_TRUE(own->CommandAction(ID_SAVE)->isEnabled());
  EXPECT_TRUE(own->Control(IDC_UPLOAD)->isEnabled());
  EXPECT_TRUE(own->CommandAction(ID_UNDO)->isEnabled());
}

TEST_F(MainWindowTest, EscapeOnlyLeavesThePreview) {
  auto window = OpenWindow();
  // Preview hides the editor, turns the document's preview flag on and disables its own command
  // until the preview is left.
  window->OnCommand(ID_PREVIEW);
  EXPECT_TRUE(window->PreviewVisible());
  EXPECT_TRUE(window->Editor()->isHidden());
  EXPECT_TRUE(window->Document().PreviewOn());
  window->UpdateCommandUi();
  EXPECT_FALSE(window->CommandAction(ID_PREVIEW)->isEnabled());

  EXPECT_EQ(QApplication::focusWidget(), window->Control(IDC_PREVIEW));
  // Escape on the preview control closes the preview and restores the editor, the document flag
  // and the Preview command.
  QTest::keyClick(window->Control(IDC_PREVIEW), Qt::Key_Escape);
  EXPECT_FALSE(window->PreviewVisible());
  EXPECT_FALSE(window->Editor()->isHidden());
  EXPECT_FALSE(window->Document().PreviewOn());
  window->UpdateCommandUi();
  EXPECT_TRUE(window->CommandAction(ID_PREVIEW)->isEnabled());

  // This checks that Escape neither closes the window nor opens the preview.
  QTest::keyClick(window->Editor(), Qt::Key_Escape);  // in the editor: nothing happens
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->PreviewVisible());
}

TEST_F(MainWindowTest, F10ReplacesTheCaretLinesTagFromAnywhereInTheWindow) {
  auto window = OpenWindow();
  window->Document().SetNewLineAfterModify(0);
  CSyntaxRichEditCtrl* editor = window->Editor();
  editor->ReplaceSelection("[00:09.00]hello", true);
  // The caret sits inside "hello", after the 10-character tag. F10 replaces the tag with the
  // current position, which is 00:00.00 because nothing plays.
  editor->SetSel(12, 12);

  QTest::keyClick(editor, Qt::Key_F10);
  QApplication::processEvents();
  EXPECT_EQ(editor->GetLine(0), "[00:00.00]hello");

  auto* title = static_cast<QLineEdit*>(window->Control(IDC_EDIT_TITLE));
  title->setFocus();
  editor->SetSel(0, 0);
  editor->ReplaceSelection("[00:07.00]", true);
  // F10 pressed in the title field still acts on the editor's caret line and gives focus back to
  // the editor.
  QTest::keyClick(title, Qt::Key_F10);
  QApplication::processEvents();
  EXPECT_EQ(editor->GetLine(0), "[00:00.00][00:00.00]hello");  // only the first tag replaced
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(MainWindowTest, SortMenuChecksTheCurrentMode) {
  auto window = OpenWindow();
  window->Editor()->ReplaceSelection("[00:02.00]b\n[00:01.00]a", true);
  // The menu is rebuilt on every call, so the check mark reflects the sort mode at that moment.
  // The lambda returns 0 when neither mode is checked.
  auto checkedIn = [&] {
    std::unique_ptr<QMenu> menu(FilledMenu([&](QMenu& m) { window->FillDropDownMenu(ID_SORT, m); }));
    int checked = 0;
    for (int id : {ID_SORT_COMPRESSED, ID_SORT_EXPANDED})
      if (MenuAction(*menu, id)->isChecked()) checked = id;
    return checked;
  };
  EXPECT_EQ(checkedIn(), 0);
  // The compressed sort orders lines by time, which brings the 00:01 line to the top.
  window->OnCommand(ID_SORT_COMPRESSED);
  EXPECT_EQ(checkedIn(), ID_SORT_COMPRESSED);
  EXPECT_EQ(window->Editor()->GetLine(0), "[00:01.00]a");
  window->OnCommand(ID_SORT_EXPANDED);
  EXPECT_EQ(checkedIn(), ID_SORT_EXPANDED);

  // The insert-info drop-down must offer the command that sets what gets inserted.
  std::unique_ptr<QMenu> insert(FilledMenu([&](QMenu& m) { window->FillDropDownMenu(ID_INSERT_INFO, m); }));
  EXPECT_NE(MenuAction(*insert, ID_SET_INSERT_INFO), nullptr);
}

TEST_F(MainWindowTest, ContextMenuFollowsTheEditor) {
  auto window = OpenWindow();
  std::unique_ptr<QMenu> menu(FilledMenu([&](QMenu& m) { window->FillContextMenu(m); }));
  // In a fresh editor, Undo and Cut are disabled because nothing has been typed or selected, while
  // Add Tag is enabled and the new-line option starts checked.
  EXPECT_FALSE(MenuAction(*menu, ID_MENU_UNDO)->isEnabled());
  EXPECT_FALSE(MenuAction(*menu, ID_MENU_CUT)->isEnabled());
  EXPECT_TRUE(MenuAction(*menu, ID_MENU_ADD_TAG)->isEnabled());
  EXPECT_TRUE(MenuAction(*menu, ID_NEW_LINE_AFTER_MODIFY)->isChecked());
  EXPECT_NE(MenuAction(*menu, ID_SHIFT_BY_OFFSET), nullptr);  // in the submenu

  window->Editor()->ReplaceSelection("text", true);
  window->Editor()->SetSel(0, 2);
  // Typing, selecting two characters and toggling the option enable Undo, Cut and Copy and uncheck
  // the option in a rebuilt menu.
  window->OnCommand(ID_NEW_LINE_AFTER_MODIFY);
  menu.reset(FilledMenu([&](QMenu& m) { window->FillContextMenu(m); }));
  EXPECT_TRUE(MenuAction(*menu, ID_MENU_UNDO)->isEnabled());
  EXPECT_TRUE(MenuAction(*menu, ID_MENU_CUT)->isEnabled());
  EXPECT_TRUE(MenuAction(*menu, ID_MENU_COPY)->isEnabled());
  EXPECT_FALSE(MenuAction(*menu, ID_NEW_LINE_AFTER_MODIFY)->isChecked());
}

TEST_F(MainWindowTest, CloseInHostModeSavesWithoutAsking) {
  const std::string lyric = folder_.Write("song.lrc", "[ti:Song]\r\nline\r\n");
  auto window = OpenHostWindow(lyric);
  window->Editor()->SetSel(0, 0);
  // In host mode a close writes the text back to the host's lyric with no prompt, and it keeps the
  // file's CRLF line ends.
  window->Editor()->ReplaceSelection("new ", true);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(test::ReadFile(lyric), "[ti:Song]\r\nnew line\r\n");
}

// The host's lyric cannot be written: the save dialog follows the failure, so the text can go
// elsewhere; cancelling it keeps the window with the text.
TEST_F(MainWindowTest, CloseWhoseSaveCannotBeWrittenOffersTheSaveDialog) {
  // The folder does not exist, so the write on close fails.
  const std::string lyric = folder_.Path("missing-folder/song.lrc");
  auto window = OpenHostWindow(lyric);
  window->Editor()->ReplaceSelection("keep me", true);
  // The Ok answers the failure message and the empty path cancels the save dialog. Together they
  // make close return false and keep the text unsaved.
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(prompter_.messages.size(), 1u);
  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  EXPECT_TRUE(prompter_.dialogs[0].save);
  EXPECT_EQ(window->Editor()->GetLine(0), "keep me");
  EXPECT_TRUE(window->Editor()->GetModify());

  const std::string elsewhere = folder_.Path("elsewhere.lrc");
  // On the second try the dialog is given a writable path, so the text is saved there and the
  // window closes.
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  prompter_.pathAnswers.push_back(elsewhere);
  window->CommandAction(ID_RETURN)->trigger();  // 返回 closes the same way
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(prompter_.dialogs.size(), 2u);
  EXPECT_NE(test::ReadFile(elsewhere).find("keep me"), std::string::npos);
  // Every queued answer must have been used, so no prompt expected by the test was skipped.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(MainWindowTest, CloseOutsideHostModeOffersSaveAsOnlyWhenModified) {
  auto window = OpenWindow();
  // An unmodified window closes without any dialog.
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompter_.dialogs.empty());

  auto modified = OpenWindow();
  modified->Editor()->ReplaceSelection("text", true);
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_TRUE(modified->close());  // the dialog is cancelled: the window closes anyway
  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  EXPECT_TRUE(prompter_.dialogs[0].save);
}

TEST_F(MainWindowTest, AHostLyricThatCannotBeReadIsNeverWrittenOnClose) {
  const std::string lyric = folder_.Write("locked.lrc", "[00:01.00]work of hours\r\n");
  // Only owner write is left, so the window fails to read the file when it opens.
  std::filesystem::permissions(lyric, std::filesystem::perms::owner_write);
  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  std::unique_ptr<CMainWnd> window;
  {
    // The permission check must apply to this thread while the window opens; the test is skipped
    // where it cannot.
    test::OrdinaryFileAccess ordinary;
    if (!ordinary.Bound()) GTEST_SKIP() << "file permissions cannot be made to bind this thread";
    window = OpenHostWindow(lyric);
  }
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "歌词文件读取失败：" + lyric + "\n没有读取这个文件的权限。");
  // After the read fails, the lyric path is cleared in the document and in the host session, so
  // close has no file to write and overwrites nothing.
  EXPECT_EQ(window->Document().LyricPath(), "");
  EXPECT_EQ(session_.currentLyric, "");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompter_.dialogs.empty());
  // Read permission is restored so the test can confirm the content is unchanged.
  std::filesystem::permissions(lyric, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
  EXPECT_EQ(test::ReadFile(lyric), "[00:01.00]work of hours\r\n");
}

TEST_F(MainWindowTest, TypingInAHeaderFieldIsAChangeFillingItFromAFileIsNot) {
  const std::string lyric = folder_.Write("a.lrc", "[ar:Singer]\r\n[00:01.00]a\r\n");
  auto window = OpenWindow();
  // Filling the header fields from an opened file does not enable Save.
  prompter_.pathAnswers.push_back(lyric);
  window->OnCommand(ID_OPEN_LYRIC);
  window->UpdateCommandUi();
  EXPECT_EQ(window->FieldText(kArtistField), "Singer");
  EXPECT_FALSE(window->CommandAction(ID_SAVE)->isEnabled());

  auto* artist = static_cast<QLineEdit*>(window->Control(IDC_EDIT_ARTIST));
  for (int field : {IDC_EDIT_ARTIST, IDC_EDIT_TITLE, IDC_EDIT_ALBUM, IDC_EDIT_EDITOR}) {
    // Clearing the editor's modified flag before each field makes Save depend only on typing into
    // that field.
    window->Editor()->SetModify(false);
    QTest::keyClicks(window->Control(field), "x");
    window->UpdateCommandUi();
    EXPECT_TRUE(window->CommandAction(ID_SAVE)->isEnabled()) << field;
    EXPECT_TRUE(window->Document().IsModified()) << field;
  }
  EXPECT_EQ(artist->text(), QStringLiteral("Singerx"));

  // Opening another file while modified asks about saving first; Cancel stops the open.
  prompter_.messageAnswers.push_back(MessageAnswer::Cancel);  // opening another file asks first
  window->OnCommand(ID_OPEN_LYRIC);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "歌词文件已修改，是否保存？");

  // A close outside host mode goes straight to the save dialog. The saved file lists the header
  // tags in the order ti, ar, al, by, followed by the lyric lines.
  prompter_.pathAnswers.push_back(folder_.Path("saved.lrc"));  // and so does closing
  EXPECT_TRUE(window->close());
  EXPECT_EQ(test::ReadFile(folder_.Path("saved.lrc")), "[ti:x]\r\n[ar:Singerx]\r\n[al:x]\r\n[by:x]\r\n[00:01.00]a\r\n");
}

// A sort neither forgets typed changes nor makes a freshly loaded text count as changed.
TEST_F(MainWindowTest, SortingKeepsWhetherTheCloseOffersToSave) {
  auto typed = OpenWindow();
  QTest::keyClicks(typed->Editor(), "[00:02.00]b");
  QTest::keyClick(typed->Editor(), Qt::Key_Return);
  QTest::keyClicks(typed->Editor(), "[00:01.00]a");
  // A sort of typed text leaves it modified, so the close still offers the save dialog.
  typed->OnCommand(ID_SORT);
  EXPECT_EQ(typed->Editor()->GetLine(0), "[00:01.00]a");
  prompter_.pathAnswers.push_back(std::nullopt);
  EXPECT_TRUE(typed->close());
  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  EXPECT_TRUE(prompter_.dialogs[0].save);

  auto loaded = OpenWindow();
  ASSERT_TRUE(loaded->Document().LoadLyric(folder_.Write("s.lrc", "[00:02.00]b\r\n[00:01.00]a\r\n")));
  // Sorting text loaded from a file does not make it count as modified, so the close adds no
  // dialog.
  loaded->OnCommand(ID_SORT);
  EXPECT_EQ(loaded->Editor()->GetLine(0), "[00:01.00]a");
  EXPECT_TRUE(loaded->close());
  EXPECT_EQ(prompter_.dialogs.size(), 1u);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST_F(MainWindowTest, TransportFollowsThePlayerKeysAndSliders) {
  auto window = OpenHostWindow(folder_.Write("song.lrc", "line\r\n"));
  Transport& transport = window->TransportControls();
  // Each WaitUntil polls until the transport's flags reach the pattern that the key or command
  // should produce.
  ASSERT_TRUE(test::WaitUntil([&] { return transport.Flags().play; }));
  auto* timeDisplay = static_cast<QLabel*>(window->Control(IDC_TIME_DISPLAY));
  // The right-hand number is the song's duration in whole seconds, 8 for the generated song.
  EXPECT_EQ(timeDisplay->text(), QStringLiteral("00:00|00:08"));

  QTest::keyClick(window->Editor(), Qt::Key_F5);  // stopped: F5 plays
  ASSERT_TRUE(test::WaitUntil([&] { return transport.Flags().pause; }));
  QTest::keyClick(window->Editor(), Qt::Key_F5);  // playing: F5 pauses
  ASSERT_TRUE(test::WaitUntil([&] { return transport.Flags().play && transport.Flags().stop; }));

  // The position slider seeks only when the mouse button is released.
  CSliderWnd* slider = transport.PositionSlider();
  const double before = window->Player().CurrentPosition();
  slider->SetPos(6);
  // The wParam of 1 marks a drag in progress, and the position is left alone until the 0 that
  // marks the release.
  window->OnMessage(WM_SLIDER_MOVED, 1, reinterpret_cast<LPARAM>(slider));
  EXPECT_NEAR(window->Player().CurrentPosition(), before, 0.01);
  window->OnMessage(WM_SLIDER_MOVED, 0, reinterpret_cast<LPARAM>(slider));
  EXPECT_NEAR(window->Player().CurrentPosition(), 6.0, 0.01);
  // While paused the ticks go on, so the read-outs follow the seek.
  EXPECT_TRUE(test::WaitUntil([&] {
    // FormatTimeDisplay(6, 8) gives the expected read-out after the seek to 6 seconds of an
    // 8-second song.
    return timeDisplay->text() == QString::fromStdString(FormatTimeDisplay(6, 8));
  })) << timeDisplay->text().toStdString();
  EXPECT_NEAR(window->Player().CurrentPosition(), 6.0, 0.01);

  // The volume slider sets the volume at every change; muting survives it.
  auto* soundOn = static_cast<QPushButton*>(window->Control(IDC_SOUND_ON));
  // Muting swaps the sound-on button for the sound-off button.
  soundOn->click();
  EXPECT_TRUE(transport.Muted());
  EXPECT_TRUE(soundOn->isHidden());
  EXPECT_FALSE(window->Control(IDC_SOUND_OFF)->isHidden());
  transport.VolumeSlider()->SetPos(30);
  // The volume slider applies its value even while dragging, and it does not undo the mute.
  window->OnMessage(WM_SLIDER_MOVED, 1, reinterpret_cast<LPARAM>(transport.VolumeSlider()));
  EXPECT_EQ(window->Player().Volume(), 30);
  EXPECT_TRUE(transport.Muted());

  // Stop puts the position slider back at 0.
  window->OnCommand(ID_STOP);
  EXPECT_TRUE(test::WaitUntil([&] { return transport.Flags().play && !transport.Flags().stop; }));
  EXPECT_EQ(slider->GetPos(), 0);
}

}  // namespace
}  // namespace zv
