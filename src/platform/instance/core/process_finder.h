#pragma once
// Finds other editor processes under /proc and asks them to close, as a start-up does with an
// editor that no longer answers on its socket.
//
// A process counts only when it is not this one, runs as this user, its executable's base name
// is the editor's (compared without regard to case, with or without ".exe"), and it would
// listen on the same socket as this one (so editors of other login sessions, or of test runs
// with folders of their own, are never touched).
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace zv {

inline constexpr char kEditorExecutableName[] = "ZvLrcEditor";

struct ProcessEntry {
  pid_t pid = 0;
  uid_t realUid = 0;
  uid_t effectiveUid = 0;
  std::string executableName;  // base name of the executable file
  std::string socketPath;      // where it listens (or would), from its environment
};

// `baseName` equals `name` or `name` + ".exe", without regard to case.
bool IsEditorExecutableName(std::string_view baseName, std::string_view name);

// What is known of this process: its id, its user and its socket.
struct OwnProcess {
  pid_t pid;
  uid_t uid;
  std::string socketPath;
};

bool IsOtherEditorProcess(const ProcessEntry& entry, std::string_view name, const OwnProcess& self);

// The first other editor process, in the order of /proc.
std::optional<pid_t> FindOtherProcess(std::string_view name, const OwnProcess& self);

// Sends SIGTERM to the first other editor process (which closes as its close button does), waits
// up to `waitMs` for it to end, and sends SIGKILL when it has not. True when none was found, it
// ended in time, or SIGKILL could be sent.
bool CloseOtherProcess(std::string_view name, const OwnProcess& self, int waitMs = 5000);

}  // namespace zv
