/*
 * Launches real ZvLrcEditor processes whose environment points at the test's own temporary
 * folders, and records each started pid until it is reaped. The constructor copies this process's
 * environment and overrides the runtime, temp, app, home, config and log variables. Launch then
 * merges any per-start variables on top, forks, optionally moves the child into its own process
 * group or switches its user, and execs the binary that sits next to the test executable.
 * WaitForExit polls without blocking and pumps Qt events, so an editor hosted in this process can
 * keep answering requests. The destructor kills and reaps any pid that was never waited for.
 */
#include "editor_processes.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/instance/core/instance_client.h"

extern char** environ;

namespace zv::test {
namespace {

// A generous limit that only stops a test that would otherwise hang.
constexpr auto kHangGuard = std::chrono::seconds(60);

// Resolves the folder of the running test binary through /proc/self/exe, so the editor and its res
// folder are found next to it whatever the working directory is.
std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace

EditorProcesses::EditorProcesses() : program_(BuildFolder() + "/ZvLrcEditor") {
  // Created with mode 0700 so only this user can enter them; return values are ignored, so an
  // existing folder is not an error.
  mkdir(folder_.Path("run").c_str(), 0700);
  mkdir(folder_.Path("tmp").c_str(), 0700);
  mkdir(folder_.Path("app").c_str(), 0700);
  std::error_code ignored;
  // The editor's app folder links to the build's res folder; an error is swallowed, so a missing
  // res only shows up when the editor runs.
  std::filesystem::create_directory_symlink(BuildFolder() + "/res", folder_.Path("app/res"), ignored);
  // Splits each NAME=VALUE at the first '=', so a value that itself contains '=' stays whole; an
  // entry without '=' is dropped.
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) environment_[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // Set after the copy so they win over inherited values, keeping this test's editors apart from
  // every other editor.
  environment_["QT_QPA_PLATFORM"] = "offscreen";
  environment_["XDG_RUNTIME_DIR"] = folder_.Path("run");
  environment_["TMPDIR"] = folder_.Path("tmp");
  environment_["ZV_APP_DIR"] = folder_.Path("app");
  environment_["HOME"] = folder_.Path("home");
  environment_["XDG_CONFIG_HOME"] = folder_.Path("config");
  environment_["ZVLRC_LOG"] = folder_.Path("editor.log");
}

EditorProcesses::~EditorProcesses() {
  for (pid_t pid : running_) kill(pid, SIGKILL);
  for (pid_t pid : running_) waitpid(pid, nullptr, 0);
}

pid_t EditorProcesses::Start(const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& environment, std::optional<RunAs> user) {
  return Launch(arguments, environment, user, false);
}

pid_t EditorProcesses::StartInOwnProcessGroup(const std::vector<std::string>& arguments) {
  return Launch(arguments, {}, std::nullopt, true);
}

pid_t EditorProcesses::Launch(const std::vector<std::string>& arguments,
                              const std::map<std::string, std::string>& environment, std::optional<RunAs> user,
                              bool ownProcessGroup) {
  // Per-start variables replace the test's ones; e.g. {"ZVLRC_LOG", ""} sets an empty log path
  // rather than removing the variable.
  std::map<std::string, std::string> merged = environment_;
  for (const auto& [name, value] : environment) merged[name] = value;
  std::vector<std::string> variables;
  for (const auto& [name, value] : merged) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  // argv and envp point into the strings of variables and words, which must stay alive until
  // execve; everything is built before fork so the child allocates nothing.
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{program_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // Exit code 126 marks a failed setup step in the child and 127 a failed execve, so
    // WaitForExit's result tells them apart.
    if (ownProcessGroup && setpgid(0, 0) != 0) _exit(126);
    // Groups are dropped and the gid set while still privileged; after setresuid the process could
    // no longer change them.
    if (user && (setgroups(0, nullptr) != 0 || setresgid(user->gid, user->gid, user->gid) != 0 ||
                 setresuid(user->uid, user->uid, user->uid) != 0))
      _exit(126);
    execve(program_.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // Recorded so the destructor can kill it if no test waits for it.
  running_.push_back(pid);
  return pid;
}

int EditorProcesses::WaitForExit(pid_t pid) {
  const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
  int status = 0;
  // WNOHANG returns 0 while the child runs; polling lets an editor in this process serve the
  // child's requests. If waitpid fails, status stays 0 and the result is 0.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "editor " << pid << " did not end";
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    // Without a QCoreApplication the loop only sleeps 2 ms between polls.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    usleep(2000);
  }
  running_.erase(std::remove(running_.begin(), running_.end(), pid), running_.end());
  // E.g. a child ended by SIGKILL (9) gives 137; a normal exit gives its exit code.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void EditorProcesses::WaitUntilAnswering(const std::string& socketPath) {
  const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
  // Each try waits up to 500 ms for an answer; a missing or refusing socket is retried every 10 ms
  // until the guard runs out.
  while (SendInstanceRequest(socketPath, RequestKind::Front, std::string(), 500).outcome != RequestOutcome::Answered) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "no editor answers on " << socketPath;
      return;
    }
    usleep(10000);
  }
}

bool EditorProcesses::Running(pid_t pid) const {
  siginfo_t info{};
  // WNOWAIT leaves the exit status for a later WaitForExit, and si_pid stays 0 while the child has
  // not ended; a pid that is not a child makes waitid fail and counts as not running.
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

std::string EditorProcesses::SocketPath() const { return folder_.Path("run/ZarvoLyricEditorMainWnd"); }

std::string EditorProcesses::Log() const { return ReadFile(folder_.Path("editor.log")); }

}  // namespace zv::test
