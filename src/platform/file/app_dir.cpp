#include "platform/file/app_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zv {
namespace {

std::string ExecutableFolder() {
  std::vector<char> buffer(4096);
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "./";
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

std::string FindApplicationDirectory() {
  const char* overridden = std::getenv("ZV_APP_DIR");
  if (!overridden || !*overridden) return ExecutableFolder();
  std::string folder = overridden;
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

const std::string& ApplicationDirectory() {
  static const std::string folder = FindApplicationDirectory();
  return folder;
}

}  // namespace zv
