#include "platform/instance/core/process_finder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "document/temp_folder.h"

namespace zv {
namespace {

TEST(ProcessFinder, ExecutableNameIsComparedWithoutCaseWithOrWithoutExe) {
  for (const char* name : {"ZvLrcEditor", "zvlrceditor", "ZVLRCEDITOR", "ZvLrcEditor.exe", "zvlrceditor.EXE"})
    EXPECT_TRUE(IsEditorExecutableName(name, kEditorExecutableName)) << name;
  for (const char* name : {"", "ZvLrcEdito", "ZvLrcEditor2", "ZvLrcEditor.ex", "ZvLrcEditor.exe.exe", "xZvLrcEditor",
                           "ZvLrcEditorxexe", "zvlrc", "mainwnd_tests"})
    EXPECT_FALSE(IsEditorExecutableName(name, kEditorExecutableName)) << name;
}

TEST(ProcessFinder, OnlyOtherEditorsOfThisUserAndSocketCount) {
  const OwnProcess self{100, 1000, "/run/user/1000/ZarvoLyricEditorMainWnd"};
  const ProcessEntry editor{200, 1000, 1000, "ZvLrcEditor", self.socketPath};
  EXPECT_TRUE(IsOtherEditorProcess(editor, kEditorExecutableName, self));

  ProcessEntry itself = editor;
  itself.pid = self.pid;
  ProcessEntry otherUser = editor;
  otherUser.realUid = otherUser.effectiveUid = 1001;
  ProcessEntry switchedUser = editor;
  switchedUser.effectiveUid = 0;
  ProcessEntry otherProgram = editor;
  otherProgram.executableName = "sleep";
  ProcessEntry otherSession = editor;
  otherSession.socketPath = "/tmp/ZarvoLyricEditorMainWnd-1000/ZarvoLyricEditorMainWnd";
  for (const ProcessEntry& entry : {itself, otherUser, switchedUser, otherProgram, otherSession})
    EXPECT_FALSE(IsOtherEditorProcess(entry, kEditorExecutableName, self)) << entry.pid << " " << entry.executableName;
}

// Real processes that look like editors: copies of sleep named like the editor, started with a
// runtime folder of their own so that no other editor on the machine is ever concerned.
class ProcessFinderProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = folder_.Path("run");
    mkdir(runtime_.c_str(), 0700);
    self_ = OwnProcess{getpid(), getuid(), runtime_ + "/ZarvoLyricEditorMainWnd"};
    std::filesystem::copy_file("/bin/sleep", folder_.Path("zvlrceditor.EXE"));
  }
  void TearDown() override {
    for (pid_t pid : children_) kill(pid, SIGKILL);
    for (pid_t pid : children_) waitpid(pid, nullptr, 0);
  }

  // Starts the copy; `ignoreTerm` makes it deaf to SIGTERM, as a hung editor is.
  pid_t StartEditorLookalike(const std::string& runtime, bool ignoreTerm) {
    const std::string program = folder_.Path("zvlrceditor.EXE");
    const std::string variable = "XDG_RUNTIME_DIR=" + runtime;
    const pid_t pid = fork();
    if (pid == 0) {
      if (ignoreTerm) signal(SIGTERM, SIG_IGN);
      char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("60"), nullptr};
      char* envp[] = {const_cast<char*>(variable.c_str()), nullptr};
      execve(program.c_str(), argv, envp);
      _exit(127);
    }
    children_.push_back(pid);
    // Once exec has happened, /proc names the copy.
    while (std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe").filename() != "zvlrceditor.EXE")
      usleep(1000);
    return pid;
  }

  static int EndSignal(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

  test::TempFolder folder_;
  std::string runtime_;
  OwnProcess self_{};
  std::vector<pid_t> children_;
};

TEST_F(ProcessFinderProcessTest, FindsAnEditorOfThisSocketAndClosesItWithSigterm) {
  EXPECT_FALSE(FindOtherProcess(kEditorExecutableName, self_));
  EXPECT_TRUE(CloseOtherProcess(kEditorExecutableName, self_));  // none found counts as success

  mkdir(folder_.Path("elsewhere").c_str(), 0700);
  const pid_t stranger = StartEditorLookalike(folder_.Path("elsewhere"), false);
  const pid_t editor = StartEditorLookalike(runtime_, false);
  EXPECT_EQ(FindOtherProcess(kEditorExecutableName, self_), editor);
  EXPECT_TRUE(CloseOtherProcess(kEditorExecutableName, self_));
  EXPECT_EQ(EndSignal(editor), SIGTERM);
  EXPECT_EQ(kill(stranger, 0), 0);  // an editor of another socket is left alone
}

TEST_F(ProcessFinderProcessTest, AnEditorThatStaysIsKilledAfterTheWait) {
  const pid_t editor = StartEditorLookalike(runtime_, true);
  EXPECT_TRUE(CloseOtherProcess(kEditorExecutableName, self_, 100));
  EXPECT_EQ(EndSignal(editor), SIGKILL);
}

// Short-lived child processes, started and reaped one after another until it goes.
class ProcessChurn {
 public:
  ProcessChurn()
      : thread_([this] {
          while (running_) {
            const pid_t child = fork();
            if (child == 0) _exit(0);
            if (child > 0) waitpid(child, nullptr, 0);
          }
        }) {}
  ~ProcessChurn() {
    running_ = false;
    thread_.join();
  }

 private:
  std::atomic<bool> running_{true};
  std::thread thread_;
};

// Processes end while the finder reads their files under /proc: one that is gone between the
// opening and the reading of its status is passed over, never a failure of the scan.
TEST(ProcessFinder, ProcessesEndingDuringTheScanArePassedOver) {
  const ProcessChurn churn;
  const OwnProcess self{getpid(), getuid(), "/nonexistent/ZarvoLyricEditorMainWnd"};
  for (int scan = 0; scan < 500; ++scan) EXPECT_FALSE(FindOtherProcess(kEditorExecutableName, self));
}

}  // namespace
}  // namespace zv
