// Lyric files in every encoding, opened, tagged and saved through the real window and editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "document/encoded_lyric_samples.h"
#include "document/encoding/transcoding.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/encoding_status.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

// Each test builds a real main window on the shared widget application, with every prompt answered
// by a scripted prompter and audio sent to a null output.
class EncodingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    // The config file is removed first, so settings saved by an earlier test cannot change how the
    // window starts.
    std::filesystem::remove(ConfigPath());
  }

  // Host mode comes from the flag, and only in host mode are a test song and the given lyric named
  // in the session; a window outside host mode opens empty.
  std::unique_ptr<CMainWnd> OpenWindow(bool hostMode, const std::string& lyricPath = std::string()) {
    session_ = HostSession();
    session_.hostMode = hostMode ? 1 : 0;
    if (hostMode) {
      session_.currentSong = test::SongPath("tone.mp3");
      session_.currentLyric = lyricPath;
    }
    // prompter_ is a fixture member, so it outlives the window that the test body holds and
    // destroys first.
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    // Processing events once lets the shown window finish its startup work before any checks run.
    QApplication::processEvents();
    return window;
  }

  // The status row's encoding, once the event loop has gone idle and waited for events.
  static QString StatusEncoding(CMainWnd& window) {
    // A nested event loop, quit by a 10 ms timer, lets queued status updates arrive before the
    // label is read.
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    return window.findChild<QLabel*>(CEncodingStatus::kObjectName)->text();
  }

  static QString Field(CMainWnd& window, int id) { return static_cast<QLineEdit*>(window.Control(id))->text(); }

  // The context menu's save-encoding commands: the checked one, and the id of `name`.
  static QString CheckedSaveEncoding(CMainWnd& window, const char* name, int* idOfName) {
    QMenu menu;
    window.FillContextMenu(menu);
    QString checked;
    for (QAction* action : menu.findChildren<QAction*>()) {
      // Only actions whose data is a save-encoding command are counted; every other menu entry is
      // skipped.
      if (!SaveEncodingOfCommand(action->data().toInt())) continue;
      if (action->isChecked()) checked = action->text();
      // `idOfName` is left untouched when no action carries that text.
      if (action->text() == QString::fromUtf8(name)) *idOfName = action->data().toInt();
    }
    return checked;
  }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

TEST_F(EncodingWindowTest, EachFileShowsItsTextFieldsAndEncodingAndSavesBackByteForByte) {
  auto window = OpenWindow(false);
  // For each sample, its path is queued as the answer to the open prompt and the open command
  // loads it. The editor text, the title and artist fields and the status encoding are then
  // compared with the sample's expected values.
  for (const test::EncodedLyricSample& sample : test::EncodedLyricSamples()) {
    SCOPED_TRACE(sample.name);
    const std::string path = folder_.Write(std::string(sample.name) + ".lrc", sample.bytes);
    prompter_.pathAnswers.push_back(path);
    window->OnCommand(ID_OPEN_LYRIC);
    EXPECT_EQ(window->Editor()->toPlainText(), QString::fromStdU16String(sample.text));
    EXPECT_EQ(Field(*window, IDC_EDIT_TITLE), QString::fromStdU16String(sample.title));
    EXPECT_EQ(Field(*window, IDC_EDIT_ARTIST), QString::fromStdU16String(sample.artist));
    EXPECT_EQ(StatusEncoding(*window), QString::fromUtf8(FileEncodingName(sample.encoding)));

    // The file is deleted before saving, so the check reads what SaveLyric wrote and not the bytes
    // that were loaded.
    std::filesystem::remove(path);
    EXPECT_EQ(window->Document().SaveLyric(), SaveResult::Saved);
    EXPECT_EQ(test::ReadFile(path), sample.bytes);
  }
  // Every queued path must have been asked for, which means one open per sample.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(EncodingWindowTest, F9OnAUtf8FileSavesUtf8WithTheTag) {
  const std::string path = folder_.Write("song.lrc", u8"[ti:月亮]\r\n第一行\r\n第二行");
  auto window = OpenWindow(true, path);
  EXPECT_EQ(window->Editor()->GetLine(0), Utf16ToAnsi(u"第一行"));
  EXPECT_EQ(Field(*window, IDC_EDIT_TITLE), QStringLiteral("月亮"));
  // F9 puts a time tag on the caret line, which the expected file below shows as [00:00.00] on the
  // first lyric line.
  QTest::keyClick(window->Editor(), Qt::Key_F9);
  QApplication::processEvents();
  window->close();  // in host mode the lyric is saved to its file on the way out
  EXPECT_EQ(test::ReadFile(path), u8"[ti:月亮]\r\n[00:00.00]第一行\r\n第二行");
}

TEST_F(EncodingWindowTest, TheContextMenuPicksTheEncodingOfTheNextSave) {
  auto window = OpenWindow(false);
  int utf16 = 0;
  // A new lyric reports GBK in the status row, and GBK is also the checked save encoding.
  EXPECT_EQ(StatusEncoding(*window), QStringLiteral("GBK"));  // a new lyric
  EXPECT_EQ(CheckedSaveEncoding(*window, "UTF-16 LE", &utf16), QStringLiteral("GBK"));

  const std::string path = folder_.Write("song.lrc", u8"[ti:歌]\r\n[00:01.00]你好\r\n");
  ASSERT_TRUE(window->Document().LoadLyric(path));
  // Loading a UTF-8 file makes UTF-8 the save encoding as well.
  EXPECT_EQ(CheckedSaveEncoding(*window, "UTF-16 LE", &utf16), QStringLiteral("UTF-8"));
  // The menu command changes only the save encoding; the status row still shows the file's own
  // encoding until the next save.
  window->OnCommand(utf16);
  EXPECT_EQ(CheckedSaveEncoding(*window, "UTF-16 LE", &utf16), QStringLiteral("UTF-16 LE"));
  EXPECT_EQ(StatusEncoding(*window), QStringLiteral("UTF-8"));  // the file is still UTF-8

  EXPECT_EQ(window->Document().SaveLyric(), SaveResult::Saved);
  EXPECT_EQ(test::ReadFile(path), test::Utf16Bytes(u"\uFEFF[ti:歌]\r\n[00:01.00]你好\r\n", false));
  // After the save, the status row reports the encoding that was written.
  EXPECT_EQ(StatusEncoding(*window), QStringLiteral("UTF-16 LE"));
  // What an upload sends stays GBK.
  EXPECT_EQ(LyricFileContentAsGbk(test::ReadFile(path)), Utf16ToAnsi(u"[ti:歌]\r\n[00:01.00]你好\r\n"));
}

}  // namespace
}  // namespace zv
