// The hand-over of a song and its lyric to a running window, and the import question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <filesystem>

#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

// Texts of the import questions, compared with the text the scripted prompter recorded; the second
// is asked when the editor holds changes.
constexpr char kAskImport[] = "是否导入Tunora中所播放的歌曲与歌词文件？";
constexpr char kAskSaveAndImport[] = "是否保存当前编辑的歌词文件并导入Tunora中所播放的歌曲与歌词文件？";

class MainWindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());
    song_ = test::SongPath("tone.mp3");
  }

  // In host mode 1 the session's current song is the generated tone and the current lyric is
  // `lyric`; in mode 0 there is no current song.
  std::unique_ptr<CMainWnd> Open(int hostMode, const std::string& lyric = std::string()) {
    session_.hostMode = hostMode;
    session_.currentSong = hostMode ? song_ : std::string();
    session_.currentLyric = lyric;
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::processEvents();
    return window;
  }

  // Hands `bytes` over and lets the posted import question run.
  bool HandOver(CMainWnd& window, const std::string& bytes) {
    // OnCopyData reports whether an import question was posted; the question runs only once events
    // are processed, so the scripted answers are used before the test checks anything.
    const bool posted = window.OnCopyData(bytes);
    QApplication::processEvents();
    return posted;
  }

  std::string song_;
  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

TEST_F(MainWindowHostTest, PairsThatNameNothingNewAreIgnoredWithoutAQuestion) {
  const std::string lyric = folder_.Write("a.lrc", "line\r\n");
  auto window = Open(1, lyric);
  // Four hand-overs in host mode: the current pair itself, the current lyric without a song, the
  // current song with no separator, and nothing at all; none names anything new.
  for (const std::string& bytes : {song_ + "|" + lyric, "|" + lyric, song_, std::string()})
    EXPECT_FALSE(HandOver(*window, bytes)) << bytes;
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowHostTest, TheSamePairOutsideHostModeIsOffered) {
  auto window = Open(0);
  prompter_.messageAnswers.push_back(MessageAnswer::No);
  EXPECT_TRUE(HandOver(*window, song_ + "|" + folder_.Path("a.lrc")));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kAskImport);
  EXPECT_EQ(prompter_.messages[0].caption, "导入提示");
  EXPECT_EQ(prompter_.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(MainWindowHostTest, NoKeepsEverythingAndOnlyStoresTheIncomingPair) {
  auto window = Open(0);
  window->Editor()->ReplaceSelection("mine", true);
  prompter_.messageAnswers.push_back(MessageAnswer::No);
  // The bytes split at the first bar, so "a.mp3|b|c.lrc" stores the song "a.mp3" and the lyric
  // "b|c.lrc".
  EXPECT_TRUE(HandOver(*window, "a.mp3|b|c.lrc"));
  EXPECT_EQ(prompter_.messages.at(0).text, kAskSaveAndImport);
  EXPECT_EQ(session_.incomingSong, "a.mp3");
  EXPECT_EQ(session_.incomingLyric, "b|c.lrc");
  // Saying No stores the pair but changes neither the mode, the current song nor the editor text.
  EXPECT_EQ(session_.hostMode, 0);
  EXPECT_EQ(session_.currentSong, "");
  EXPECT_EQ(window->Editor()->GetLine(0), "mine");
}

TEST_F(MainWindowHostTest, YesSavesModifiedTextThroughTheDialogThenOpensThePairInHostMode) {
  const std::string incoming = folder_.Write("incoming.lrc", "[ar:Singer]\r\n[00:01.00]sung\r\n");
  const std::string saved = folder_.Path("saved.lrc");
  auto window = Open(0);
  window->Editor()->ReplaceSelection("typed", true);
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  // Outside host mode the modified text has no lyric to save to, so the scripted save dialog
  // supplies the path.
  prompter_.pathAnswers.push_back(saved);
  EXPECT_TRUE(HandOver(*window, song_ + "|" + incoming));

  ASSERT_EQ(prompter_.dialogs.size(), 1u);
  EXPECT_TRUE(prompter_.dialogs[0].save);
  EXPECT_NE(test::ReadFile(saved).find("typed"), std::string::npos);
  EXPECT_EQ(session_.hostMode, 1);
  EXPECT_EQ(session_.currentSong, song_);
  EXPECT_EQ(session_.currentLyric, incoming);
  EXPECT_EQ(window->Document().SongPath(), song_);
  EXPECT_EQ(window->Document().LyricPath(), incoming);
  EXPECT_EQ(window->Editor()->GetLine(0), "[00:01.00]sung");
  EXPECT_FALSE(window->Control(IDC_UPLOAD)->isEnabled());
  // The command actions' enabled states are read only after UpdateCommandUi has refreshed them for
  // host mode.
  window->UpdateCommandUi();
  EXPECT_FALSE(window->CommandAction(ID_OPEN_LYRIC)->isEnabled());
  EXPECT_TRUE(window->CommandAction(ID_RETURN)->isEnabled());
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(MainWindowHostTest, YesInHostModeSavesToTheCurrentLyricFirst) {
  const std::string current = folder_.Write("current.lrc", "old\r\n");
  const std::string incoming = folder_.Write("incoming.lrc", "new\r\n");
  auto window = Open(1, current);
  // The caret moves to the start so the typed text lands before "old", and the saved file reads
  // "edited old".
  window->Editor()->SetSel(0, 0);
  window->Editor()->ReplaceSelection("edited ", true);
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(HandOver(*window, song_ + "|" + incoming));
  // In host mode Yes saves to the current lyric path, so no save dialog is shown.
  EXPECT_TRUE(prompter_.dialogs.empty());
  EXPECT_NE(test::ReadFile(current).find("edited old"), std::string::npos);
  EXPECT_EQ(window->Editor()->GetLine(0), "new");
  EXPECT_EQ(session_.currentLyric, incoming);
}

TEST_F(MainWindowHostTest, AnEmptyLyricPathSwitchesToHostModeAndOpensNothing) {
  auto window = Open(0);
  prompter_.messageAnswers.push_back(MessageAnswer::Yes);
  // A song with an empty lyric after the bar still switches to host mode, but leaves the document
  // without a song and the editor empty.
  EXPECT_TRUE(HandOver(*window, song_ + "|"));
  EXPECT_EQ(prompter_.messages.at(0).text, kAskImport);
  EXPECT_EQ(session_.hostMode, 1);
  EXPECT_EQ(session_.currentSong, song_);
  EXPECT_EQ(window->Document().SongPath(), "");
  EXPECT_EQ(window->Editor()->GetTextLength(), 0);
}

}  // namespace
}  // namespace zv
