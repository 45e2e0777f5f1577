/*
 * Computes and prepares the folder for the editor's instance socket, accepting only a real folder
 * that the user owns and that is closed to everyone else.
 */
#include "platform/instance/core/instance_address.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zv {
namespace {

// A real folder (no link) owned by `uid` that only its owner may enter.
bool IsPrivateFolder(const std::string& path, uid_t uid) {
  struct stat info;
  // lstat makes a link to a folder fail S_ISDIR, so no link passes this check.
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
         (info.st_mode & 077) == 0;
}

std::string FolderOf(const std::string& socketPath) { return socketPath.substr(0, socketPath.rfind('/')); }

}  // namespace

std::string InstanceSocketPath(const EnvironmentLookup& environment, uid_t uid) {
  const char* runtime = environment("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime, uid)) return std::string(runtime) + "/" + kInstanceName;
  const char* temporary = environment("TMPDIR");
  const std::string base = temporary && temporary[0] == '/' ? temporary : "/tmp";
  // For uid 1000 without TMPDIR, this gives
  // /tmp/ZarvoLyricEditorMainWnd-1000/ZarvoLyricEditorMainWnd.
  return base + "/" + kInstanceName + "-" + std::to_string(uid) + "/" + kInstanceName;
}

std::string OwnInstanceSocketPath() {
  return InstanceSocketPath([](const char* name) { return std::getenv(name); }, getuid());
}

bool PrepareInstanceFolder(const std::string& socketPath) {
  const std::string folder = FolderOf(socketPath);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // An existing folder is accepted only when it passes the same check, so one made by another user
  // is refused.
  return IsPrivateFolder(folder, getuid());
}

}  // namespace zv
