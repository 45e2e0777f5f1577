/*
 * Finds the folder holding the program's resources. The executable's folder is used when res/ is
 * beside it, otherwise the share folder under its parent when that has res/. A non-empty
 * ZV_APP_DIR overrides both. The answer is computed on first use and kept for the run.
 */
#include "platform/file/app_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zv {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExecutableFolder() {
  std::vector<char> buffer(4096);
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // On a failed read, or a length that filled the buffer and may have been cut, this falls back to
  // "./".
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "./";
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  // Keeps the trailing "/": "/usr/bin/zv" gives "/usr/bin/".
  return path.substr(0, path.rfind('/') + 1);
}

// "/usr/bin/" gives "/usr/"; a folder without a parent gives itself.
std::string ParentFolder(const std::string& folder) {
  const std::size_t end = folder.find_last_not_of('/');
  // A name made only of slashes, such as "/", is its own parent.
  if (end == std::string::npos) return folder;
  const std::size_t slash = folder.rfind('/', end);
  // A relative name with one component, such as "bin/", has "./" as its parent.
  return slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
}

ApplicationLayout FindRunningApplication() {
  const char* overridden = std::getenv("ZV_APP_DIR");
  if (!overridden || !*overridden) return LocateApplication(ExecutableFolder());
  ApplicationLayout layout;
  layout.folder = overridden;
  if (layout.folder.back() != '/') layout.folder += '/';
  return layout;
}

}  // namespace

ApplicationLayout LocateApplication(const std::string& executableFolder) {
  ApplicationLayout layout;
  layout.folder = executableFolder;
  if (IsFolder(executableFolder + "res")) return layout;
  const std::string shared = ParentFolder(executableFolder) + kInstalledDataFolder;
  if (IsFolder(shared + "res")) {
    layout.folder = shared;
    layout.installed = true;
  }
  return layout;
}

const ApplicationLayout& RunningApplication() {
  static const ApplicationLayout layout = FindRunningApplication();
  return layout;
}

const std::string& ApplicationDirectory() { return RunningApplication().folder; }

}  // namespace zv
