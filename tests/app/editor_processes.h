#pragma once
// Real editor processes for the start-up tests: each test gets folders of its own (runtime
// folder, application folder, configuration, log), so its editors never meet an editor of
// another test or of a person using the machine.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "document/temp_folder.h"

namespace zv::test {

struct RunAs {
  uid_t uid;
  gid_t gid;
};

class EditorProcesses {
 public:
  EditorProcesses();
  // Kills (SIGKILL) and reaps every editor still running.
  ~EditorProcesses();

  // Starts ZvLrcEditor with `arguments` on the offscreen platform. `environment` adds to or
  // replaces the test's variables.
  pid_t Start(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment = {},
              std::optional<RunAs> user = std::nullopt);
  // Start, in a process group of its own, for an editor the test stops (SIGSTOP). When a group
  // with a stopped member loses its last parent outside the group (the test's group does when the
  // shell that started the suite ends first), the kernel hangs up every member: the stopped editor
  // would end of SIGHUP, not of what the test looks for.
  pid_t StartInOwnProcessGroup(const std::vector<std::string>& arguments);
  // Waits (running this process's events) until it ended; its exit status, or 128 + the signal
  // that ended it.
  int WaitForExit(pid_t pid);
  // Waits until the editor of `socketPath` answers a request (it brings its window forward).
  void WaitUntilAnswering(const std::string& socketPath);
  bool Running(pid_t pid) const;

  const TempFolder& Folder() const { return folder_; }
  // The socket of the test's editors, in the runtime folder of the test.
  std::string SocketPath() const;
  std::string Log() const;

 private:
  pid_t Launch(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
               std::optional<RunAs> user, bool ownProcessGroup);

  TempFolder folder_;
  std::string program_;
  std::map<std::string, std::string> environment_;
  std::vector<pid_t> running_;
};

}  // namespace zv::test
