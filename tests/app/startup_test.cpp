// Two real processes of the editor: the running one and a later start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>

#include <filesystem>

#include "app/editor_instance.h"
#include "document/scripted_prompter.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "editor_processes.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/instance/core/instance_client.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

using test::ReadFile;

class StartupTest : public ::testing::Test {
 protected:
  // A lyric file as the host player hands it over (LF line ends): the editor writes it back with
  // CR LF, so the file shows whether it was saved.
  std::string HostLyric() { return Folder().Write("song.lrc", "[00:01.00]first\n[00:02.00]second\n"); }
  static constexpr char kSavedLyric[] = "[00:01.00]first\r\n[00:02.00]second\r\n";

  const test::TempFolder& Folder() const { return editors_.Folder(); }

  test::EditorProcesses editors_;
  const std::string song_ = test::SongPath("tone.mp3");
};

TEST_F(StartupTest, ASecondStartWithoutArgumentsExitsAndTheFirstStays) {
  const pid_t first = editors_.Start({});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  const pid_t second = editors_.Start({});
  EXPECT_EQ(editors_.WaitForExit(second), 0);
  EXPECT_TRUE(editors_.Running(first));
  EXPECT_EQ(SendInstanceRequest(editors_.SocketPath(), RequestKind::Front, "", 5000).outcome,
            RequestOutcome::Answered);
  const std::string log = editors_.Log();
  EXPECT_NE(log.find("信息：【线程ID: " + std::to_string(first) + "】没有找到主窗口"), std::string::npos) << log;
  EXPECT_NE(log.find("信息：【线程ID: " + std::to_string(second) + "】找到窗口！"), std::string::npos) << log;
  EXPECT_NE(log.find("信息：发送成功，退出。"), std::string::npos) << log;
}

TEST_F(StartupTest, ASecondStartWithAPairHandsItToTheRunningEditorWhichAsks) {
  // The running editor is this process, so its questions can be answered from a script.
  test::EnsureWidgetApplication();
  const std::string lyric = HostLyric();
  HostSession session;
  session.hostMode = 0;
  test::ScriptedPrompter prompter;
  prompter.messageAnswers.push_back(MessageAnswer::Yes);
  {
    CMainWnd window(session, &prompter, AudioOutput::kNull);
    EditorInstance instance(window, editors_.SocketPath());
    window.show();
    ASSERT_TRUE(instance.Listening());

    const pid_t second = editors_.Start({song_, lyric});
    EXPECT_EQ(editors_.WaitForExit(second), 0);  // it does not wait for the answer
    EXPECT_TRUE(test::WaitUntil([&prompter] { return !prompter.messages.empty(); }));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "是否导入Tunora中所播放的歌曲与歌词文件？");
    EXPECT_EQ(prompter.messages[0].caption, "导入提示");
    EXPECT_EQ(session.hostMode, 1);
    EXPECT_EQ(window.Document().LyricPath(), lyric);
    EXPECT_EQ(window.Editor()->GetLine(1), "[00:02.00]second");
  }
}

// A file opened from the file manager while an editor runs goes to that editor, which opens it
// (asking first about unsaved changes), however the folder of the new start differs.
TEST_F(StartupTest, ASecondStartWithOneFileHasTheRunningEditorOpenIt) {
  test::EnsureWidgetApplication();
  const std::string lyric = Folder().Write("given.lrc", "[00:03.00]given\n");
  HostSession session;
  session.hostMode = 0;
  test::ScriptedPrompter prompter;
  prompter.messageAnswers.push_back(MessageAnswer::No);  // do not save the typed text
  {
    CMainWnd window(session, &prompter, AudioOutput::kNull);
    EditorInstance instance(window, editors_.SocketPath());
    window.show();
    ASSERT_TRUE(instance.Listening());
    window.Editor()->ReplaceSelection("typed", true);

    const std::filesystem::path relative = std::filesystem::relative(lyric);
    const pid_t second = editors_.Start({relative.string()});
    EXPECT_EQ(editors_.WaitForExit(second), 0);
    EXPECT_TRUE(test::WaitUntil([&window, &lyric] { return window.Document().LyricPath() == lyric; }));
    EXPECT_EQ(window.Editor()->GetLine(0), "[00:03.00]given");
    ASSERT_EQ(prompter.messages.size(), 1u);  // the save question came first
    EXPECT_EQ(session.hostMode, 0);
  }
}

TEST_F(StartupTest, QuitClosesARunningHostModeEditorWhichSavesItsLyric) {
  const std::string lyric = HostLyric();
  const pid_t editor = editors_.Start({song_, lyric});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  const pid_t quit = editors_.Start({"-quit"});
  EXPECT_EQ(editors_.WaitForExit(quit), 0);
  EXPECT_EQ(ReadFile(lyric), kSavedLyric);  // saved before the quitting start returned
  EXPECT_EQ(editors_.WaitForExit(editor), 0);
  EXPECT_FALSE(std::filesystem::exists(editors_.SocketPath()));
}

TEST_F(StartupTest, QuitWithNoEditorRunningExitsWithoutAWindow) {
  EXPECT_EQ(editors_.WaitForExit(editors_.Start({"-quit"})), 0);
  EXPECT_FALSE(std::filesystem::exists(editors_.SocketPath()));  // no window ever listened
  EXPECT_NE(editors_.Log().find("没有找到主窗口"), std::string::npos);
}

TEST_F(StartupTest, AKilledEditorsSocketDoesNotStopTheNextStart) {
  const pid_t killed = editors_.Start({});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  kill(killed, SIGKILL);
  editors_.WaitForExit(killed);
  ASSERT_TRUE(std::filesystem::exists(editors_.SocketPath()));

  const pid_t next = editors_.Start({});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  EXPECT_TRUE(editors_.Running(next));
}

TEST_F(StartupTest, SignalsCloseAHostModeEditorAndASecondOneDoesNotLoseTheSave) {
  const std::string lyric = HostLyric();
  const pid_t editor = editors_.Start({song_, lyric});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  kill(editor, SIGTERM);
  kill(editor, SIGTERM);
  EXPECT_EQ(editors_.WaitForExit(editor), 0);
  EXPECT_EQ(ReadFile(lyric), kSavedLyric);

  const pid_t interrupted = editors_.Start({song_, HostLyric()});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  kill(interrupted, SIGINT);
  EXPECT_EQ(editors_.WaitForExit(interrupted), 0);
  EXPECT_EQ(ReadFile(lyric), kSavedLyric);
}

TEST_F(StartupTest, AnEditorThatNoLongerAnswersIsClearedAndTheNewStartRuns) {
  const pid_t hung = editors_.StartInOwnProcessGroup({});
  editors_.WaitUntilAnswering(editors_.SocketPath());
  kill(hung, SIGSTOP);  // takes connections (the kernel queues them) but answers nothing
  const pid_t next = editors_.Start({song_, HostLyric()});
  EXPECT_EQ(editors_.WaitForExit(hung), 128 + SIGKILL);  // SIGTERM stays pending while stopped
  editors_.WaitUntilAnswering(editors_.SocketPath());
  EXPECT_TRUE(editors_.Running(next));
  EXPECT_NE(editors_.Log().find("【线程ID: " + std::to_string(next) + "】找到窗口！"), std::string::npos);
}

TEST_F(StartupTest, AnotherUsersEditorIsNeverTouched) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to start an editor as another user";
  const test::RunAs nobody{65534, 65534};
  chmod(Folder().Root().c_str(), 0755);
  for (const char* name : {"nobody-run", "nobody-app", "nobody-home"}) {
    mkdir(Folder().Path(name).c_str(), 0700);
    chown(Folder().Path(name).c_str(), nobody.uid, nobody.gid);
  }
  const std::string theirSocket = Folder().Path("nobody-run/ZarvoLyricEditorMainWnd");
  const pid_t theirs = editors_.Start({}, {{"XDG_RUNTIME_DIR", Folder().Path("nobody-run")},
                                           {"TMPDIR", Folder().Path("nobody-run")},
                                           {"ZV_APP_DIR", Folder().Path("nobody-app")},
                                           {"HOME", Folder().Path("nobody-home")},
                                           {"XDG_CONFIG_HOME", Folder().Path("nobody-home")},
                                           {"ZVLRC_LOG", ""}},
                                      nobody);
  while (!std::filesystem::exists(theirSocket) && editors_.Running(theirs)) usleep(10000);
  ASSERT_TRUE(editors_.Running(theirs));

  // Started with their runtime folder, ours is not taken from it: it is not ours.
  const pid_t ours = editors_.Start({}, {{"XDG_RUNTIME_DIR", Folder().Path("nobody-run")}});
  editors_.WaitUntilAnswering(Folder().Path("tmp/ZarvoLyricEditorMainWnd-0/ZarvoLyricEditorMainWnd"));
  EXPECT_TRUE(editors_.Running(ours));
  EXPECT_TRUE(editors_.Running(theirs));
  EXPECT_TRUE(std::filesystem::exists(theirSocket));
}

}  // namespace
}  // namespace zv
