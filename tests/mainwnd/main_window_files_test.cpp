// The main window and the files it is given: the single command-line argument, drops from a file
// manager, the recent lyrics, and the rows that name the file in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/commands.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/file_in_view.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

constexpr char kAskSaveModified[] = "歌词文件已修改，是否保存？";
constexpr char kAskSaveBeforeSongLyric[] = "该歌曲有对应的歌词文件。是否先保存当前的歌词文件然后打开新的？";

class MainWindowFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());  // no recent lyrics from another test
  }

  std::unique_ptr<CMainWnd> OpenWindow(int hostMode = 0) {
    session_ = HostSession();
    session_.hostMode = hostMode;
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::processEvents();
    return window;
  }

  // The song generated for the tests, copied here as `name`, with a lyric of the same name when
  // `lyric` is given.
  std::string Song(const std::string& name, const char* lyric = nullptr) {
    std::filesystem::copy_file(test::SongPath("tone.mp3"), folder_.Path(name));
    if (lyric) folder_.Write(name.substr(0, name.size() - 3) + "lrc", lyric);
    return folder_.Path(name);
  }

  // Drags `paths` over the editor; true when the drag is accepted, and then drops them.
  static bool Drop(CMainWnd& window, const std::vector<std::string>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
      urls << (path.find("://") == std::string::npos ? QUrl::fromLocalFile(QString::fromStdString(path))
                                                     : QUrl(QString::fromStdString(path)));
    data.setUrls(urls);
    QWidget* target = window.Editor()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QApplication::processEvents();  // the file opens once the drop is over
    return true;
  }

  // A line of the editor without the "\r" that ends every line but the last.
  static std::string Line(CMainWnd& window, int line) {
    std::string text = window.Editor()->GetLine(line);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
  }

  static QString TitleRow(CMainWnd& window) { return static_cast<QLabel*>(window.Control(IDC_TITLE_MIDDLE))->text(); }
  static QString StatusLine(CMainWnd& window) { return static_cast<QLabel*>(window.Control(IDC_SECOND_LABEL))->text(); }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

TEST_F(MainWindowFilesTest, AGivenLyricOpensAndTheRowsNameItAndFollowTheCaret) {
  auto window = OpenWindow();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvo歌词编辑器"));
  EXPECT_EQ(TitleRow(*window), QString());
  EXPECT_EQ(StatusLine(*window), QStringLiteral("行 1/1"));

  window->OpenGivenFile(folder_.Write("晚安 & good night.lrc", "[ti:T]\r\n[00:01.00]one\r\ntwo\r\nthree"));
  EXPECT_EQ(Line(*window, 1), "two");
  EXPECT_EQ(TitleRow(*window), QStringLiteral("晚安 & good night.lrc"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvo歌词编辑器 - 晚安 & good night.lrc"));
  EXPECT_EQ(StatusLine(*window), QStringLiteral("行 1/3"));

  window->Editor()->SetSel(9999, 9999);
  EXPECT_EQ(StatusLine(*window), QStringLiteral("行 3/3"));
  window->Editor()->ReplaceSelection("\nfour", true);
  EXPECT_EQ(StatusLine(*window), QStringLiteral("行 4/4"));
  EXPECT_EQ(TitleRow(*window), QStringLiteral("晚安 & good night.lrc*"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvo歌词编辑器 - 晚安 & good night.lrc*"));

  // Saved under another name: the rows follow, and the new name leads the recent lyrics.
  prompter_.pathAnswers.push_back(folder_.Path("renamed.lrc"));
  window->OnCommand(ID_SAVE);
  EXPECT_EQ(TitleRow(*window), QStringLiteral("renamed.lrc"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvo歌词编辑器 - renamed.lrc"));
  EXPECT_EQ(window->RecentLyrics().front(), folder_.Path("renamed.lrc"));
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowFilesTest, AGivenSongOpensWithItsLyricOnlyWhenThereIsOne) {
  auto window = OpenWindow();
  const std::string paired = Song("paired.mp3", "[00:01.00]paired line\r\n");
  window->OpenGivenFile(paired);
  EXPECT_EQ(window->Document().SongPath(), paired);
  EXPECT_EQ(Line(*window, 0), "[00:01.00]paired line");
  EXPECT_EQ(TitleRow(*window), QStringLiteral("paired.lrc"));

  window->Editor()->ReplaceSelection("kept ", true);
  const std::string lone = Song("lone.mp3");
  window->OpenGivenFile(lone);  // no lyric of its own: the text stays, nothing is asked
  EXPECT_EQ(window->Document().SongPath(), lone);
  EXPECT_EQ(Line(*window, 0), "kept [00:01.00]paired line");
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowFilesTest, DroppedFilesOpenThroughTheSaveQuestions) {
  auto window = OpenWindow();
  const std::string first = folder_.Write("first.lrc", "first\r\n");
  EXPECT_FALSE(Drop(*window, {folder_.Write("cover.jpg", "")}));
  EXPECT_FALSE(Drop(*window, {"https://example.com/x.lrc"}));
  ASSERT_TRUE(Drop(*window, {folder_.Write("notes.doc", ""), first}));  // the first lyric or song is taken
  EXPECT_EQ(window->Document().LyricPath(), first);
  EXPECT_EQ(Line(*window, 0), "first");

  // Modified text: the lyric's question; Cancel keeps everything.
  window->Editor()->ReplaceSelection("changed ", true);
  prompter_.messageAnswers.push_back(MessageAnswer::Cancel);
  ASSERT_TRUE(Drop(*window, {folder_.Write("second.lrc", "second\r\n")}));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kAskSaveModified);
  EXPECT_EQ(Line(*window, 0), "changed first");

  // A song with its own lyric: the song's question; No keeps the text and opens the song.
  const std::string song = Song("song.mp3", "song lyric\r\n");
  prompter_.messageAnswers.push_back(MessageAnswer::No);
  ASSERT_TRUE(Drop(*window, {song}));
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text, kAskSaveBeforeSongLyric);
  EXPECT_EQ(window->Document().SongPath(), song);
  EXPECT_EQ(Line(*window, 0), "changed first");

  // Saying No to the lyric's question opens the dropped lyric.
  prompter_.messageAnswers.push_back(MessageAnswer::No);
  ASSERT_TRUE(Drop(*window, {folder_.Path("second.lrc")}));
  EXPECT_EQ(Line(*window, 0), "second");
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(MainWindowFilesTest, InHostModeNothingDroppedOrGivenReplacesTheHostsLyric) {
  auto window = OpenWindow(1);
  window->OpenGivenFile(folder_.Write("other.lrc", "other\r\n"));
  Drop(*window, {folder_.Path("other.lrc")});
  EXPECT_EQ(window->Document().LyricPath(), "");
  EXPECT_EQ(window->Editor()->GetTextLength(), 0);
}

TEST_F(MainWindowFilesTest, TheLastEightLyricsAreOfferedInTheContextMenuAndKept) {
  std::vector<std::string> paths;
  {
    auto window = OpenWindow();
    for (int i = 0; i < 10; ++i) {
      paths.push_back(folder_.Write("lyric" + std::to_string(i) + ".lrc", "line " + std::to_string(i) + "\r\n"));
      window->OpenGivenFile(paths.back());
    }
    window->OpenGivenFile(paths[5]);  // again: moves to the front
    EXPECT_EQ(window->RecentLyrics(),
              (std::vector<std::string>{paths[5], paths[9], paths[8], paths[7], paths[6], paths[4], paths[3], paths[2]}));
  }
  auto window = OpenWindow();  // a new window reads the list back
  ASSERT_EQ(window->RecentLyrics().size(), 8u);
  EXPECT_EQ(window->RecentLyrics()[1], paths[9]);

  QMenu menu;
  window->FillContextMenu(menu);
  QMenu* recent = nullptr;
  for (QMenu* sub : menu.findChildren<QMenu*>())
    if (sub->title() == QStringLiteral("最近的歌词文件")) recent = sub;
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->isEnabled());
  ASSERT_EQ(recent->actions().size(), 8);
  EXPECT_EQ(recent->actions()[1]->text(), QStringLiteral("&2 ") + QString::fromStdString(paths[9]));
  window->OnCommand(recent->actions()[1]->data().toInt());
  EXPECT_EQ(Line(*window, 0), "line 9");
  EXPECT_EQ(window->RecentLyrics().front(), paths[9]);

  // One that has gone since cannot be opened and leaves the list.
  std::filesystem::remove(paths[8]);
  window->OnCommand(ID_RECENT_LYRIC_FIRST + 2);
  EXPECT_EQ(Line(*window, 0), "line 9");
  EXPECT_EQ(window->RecentLyrics().size(), 7u);
  EXPECT_EQ(std::count(window->RecentLyrics().begin(), window->RecentLyrics().end(), paths[8]), 0);
}

}  // namespace
}  // namespace zv
