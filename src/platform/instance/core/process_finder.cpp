/*
 * Scans /proc for another process of this user that runs the editor executable and uses the same
 * socket path, and can make it end. Each numeric entry becomes a ProcessEntry built from its
 * status and its exe link. Only for editor names is its environment also read, and
 * InstanceSocketPath rebuilds the socket path from it. CloseOtherProcess pins the process it finds
 * with a pidfd and checks it again. It then sends SIGTERM, and SIGKILL if the process is still
 * alive when the wait runs out.
 */
#include "platform/instance/core/process_finder.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cerrno>
#include <sstream>

#include "platform/file/atomic_file.h"
#include "platform/instance/core/instance_address.h"

namespace zv {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Empty when the process is gone, also when it ends between the opening and the reading.
std::string ReadProcFile(pid_t pid, const char* name) {
  std::string bytes;
  ReadWholeFile("/proc/" + std::to_string(pid) + "/" + name, bytes);
  return bytes;
}

// The real and effective user of the process, from the "Uid:" line of its status.
bool ReadUids(pid_t pid, ProcessEntry& entry) {
  std::istringstream status(ReadProcFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream fields(line.substr(4));
    long realUid = -1;
    long effectiveUid = -1;
    // The line holds the real, effective, saved and file-system ids. Only the first two are read,
    // and a line without two numbers fails the whole read.
    if (!(fields >> realUid >> effectiveUid)) return false;
    entry.realUid = static_cast<uid_t>(realUid);
    entry.effectiveUid = static_cast<uid_t>(effectiveUid);
    return true;
  }
  return false;
}

std::string ExecutableBaseName(pid_t pid) {
  char target[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  // One byte is kept back because readlink does not add a NUL. A link that cannot be read gives an
  // empty name, which never matches the editor.
  const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return std::string();
  std::string path(target, static_cast<std::size_t>(length));
  const std::string deleted = " (deleted)";  // the file was replaced while the process runs
  if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
    path.resize(path.size() - deleted.size());
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is kept. For
  // example, "/usr/bin/ZvLrcEditor" gives "ZvLrcEditor".
  return path.substr(path.rfind('/') + 1);
}

std::string SocketPathOf(pid_t pid, uid_t uid) {
  const std::string environ = ReadProcFile(pid, "environ");
  return InstanceSocketPath(
      [&environ](const char* name) -> const char* {
        const std::string key = std::string(name) + "=";
        // environ holds NUL-ended "NAME=value" strings, and each step jumps past the next NUL. The
        // break stops before npos + 1 would wrap back to 0. The pointer it returns reads up to the
        // NUL of its value inside environ.
        for (std::size_t at = 0; at < environ.size(); at = environ.find('\0', at) + 1) {
          if (environ.compare(at, key.size(), key) == 0) return environ.c_str() + at + key.size();
          if (environ.find('\0', at) == std::string::npos) break;
        }
        return nullptr;
      },
      uid);
}

// The entry of `pid`, read as far as the name decides: the socket only for an editor of ours.
std::optional<ProcessEntry> ReadEntry(pid_t pid, std::string_view name) {
  ProcessEntry entry;
  entry.pid = pid;
  if (!ReadUids(pid, entry)) return std::nullopt;
  entry.executableName = ExecutableBaseName(pid);
  // Only processes whose name matches get their environment read, because only they are ever
  // compared by socket.
  if (IsEditorExecutableName(entry.executableName, name)) entry.socketPath = SocketPathOf(pid, entry.realUid);
  return entry;
}

int OpenProcessHandle(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

bool SendSignal(int handle, int signal) { return syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0; }

bool WaitForEnd(int handle, int waitMs) {
  // A pidfd becomes readable once its process has ended, so poll returns 1 when the process ends
  // and 0 when the wait runs out. After EINTR the wait starts again with the full waitMs.
  pollfd entry{handle, POLLIN, 0};
  int ready;
  do {
    ready = poll(&entry, 1, waitMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

}  // namespace

bool IsEditorExecutableName(std::string_view baseName, std::string_view name) {
  if (EqualIgnoringCase(baseName, name)) return true;
  // Example with the name "ZvLrcEditor": "zvlrceditor.EXE" has 15 = 11 + 4 characters, its first
  // 11 match the name and the rest is ".exe", so it counts.
  return baseName.size() == name.size() + 4 && EqualIgnoringCase(baseName.substr(0, name.size()), name) &&
         EqualIgnoringCase(baseName.substr(name.size()), ".exe");
}

bool IsOtherEditorProcess(const ProcessEntry& entry, std::string_view name, const OwnProcess& self) {
  return entry.pid != self.pid && entry.realUid == self.uid && entry.effectiveUid == self.uid &&
         IsEditorExecutableName(entry.executableName, name) && entry.socketPath == self.socketPath;
}

std::optional<pid_t> FindOtherProcess(std::string_view name, const OwnProcess& self) {
  DIR* proc = opendir("/proc");
  if (!proc) return std::nullopt;
  std::optional<pid_t> found;
  while (const dirent* item = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(item->d_name, &end, 10);
    // Only entries that are a whole positive decimal number are process ids, so names like "self"
    // or "1a" are skipped.
    if (pid <= 0 || *end != '\0') continue;
    const std::optional<ProcessEntry> entry = ReadEntry(static_cast<pid_t>(pid), name);
    if (entry && IsOtherEditorProcess(*entry, name, self)) {
      found = entry->pid;
      break;
    }
  }
  closedir(proc);
  return found;
}

bool CloseOtherProcess(std::string_view name, const OwnProcess& self, int waitMs) {
  const std::optional<pid_t> pid = FindOtherProcess(name, self);
  if (!pid) return true;
  const int handle = OpenProcessHandle(*pid);
  if (handle < 0) return errno == ESRCH;  // it has ended already
  // The handle pins the process: check that the id was not given to another one meanwhile.
  const std::optional<ProcessEntry> entry = ReadEntry(*pid, name);
  bool closed = true;
  if (entry && IsOtherEditorProcess(*entry, name, self) && SendSignal(handle, SIGTERM) && !WaitForEnd(handle, waitMs))
    closed = SendSignal(handle, SIGKILL);
  close(handle);
  return closed;
}

}  // namespace zv
