#include "platform/file/save_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zv {
namespace {

constexpr int kMaxLinksFollowed = 40;  // as the kernel's own limit for one path

// The path with every symbolic link at its end followed; false (errno set) on a loop or a link
// that cannot be read. The path stays as it is when it names nothing.
bool FollowLinks(std::string& path) {
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    std::string target(link.st_size > 0 ? static_cast<std::size_t>(link.st_size) + 1 : 4096, '\0');
    ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return false;
    target.resize(static_cast<std::size_t>(length));
    path = (target.empty() || target[0] == '/') ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return false;
}

bool MayWrite(const std::string& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

bool MayCreateIn(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A folder with the sticky bit lets only the owners of the file or the folder replace the file.
bool StickyFolderForbidsReplacing(const std::string& folder, const struct stat& file) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !(info.st_mode & S_ISVTX)) return false;
  uid_t user = geteuid();
  return user != 0 && user != file.st_uid && user != info.st_uid;
}

SaveTarget Refuse(SaveTarget target, const std::string& why) {
  target.method = SaveMethod::kRefused;
  target.failure = why;
  return target;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ErrorText(int error) { return std::strerror(error); }

SaveTarget ChooseSaveTarget(const std::string& path, AcceptedTarget accepted) {
  SaveTarget target;
  target.path = path;
  if (path.empty()) return Refuse(target, ErrorText(ENOENT));
  // A device or FIFO reached through a link is opened by the name given: links under /proc
  // (such as /dev/stdout) read as "pipe:[...]", which no open could follow.
  struct stat named {};
  bool namedExists = stat(path.c_str(), &named) == 0;
  bool stream = namedExists && (S_ISFIFO(named.st_mode) || S_ISCHR(named.st_mode) || S_ISBLK(named.st_mode));
  if (stream && accepted == AcceptedTarget::kRegularFileOrStream) {
    target.method = SaveMethod::kStream;
    target.exists = true;
    target.status = named;
    return target;
  }
  if (!FollowLinks(target.path)) return Refuse(target, ErrorText(errno));
  target.folder = FolderOf(target.path);
  if (stat(target.path.c_str(), &target.status) == 0) {
    target.exists = true;
    if (S_ISDIR(target.status.st_mode)) return Refuse(target, ErrorText(EISDIR));
    if (!S_ISREG(target.status.st_mode)) return Refuse(target, "not a regular file");
    if (!MayWrite(target.path)) return Refuse(target, ErrorText(errno));
    bool replaceable = MayCreateIn(target.folder) && !StickyFolderForbidsReplacing(target.folder, target.status);
    target.method = replaceable ? SaveMethod::kReplace : SaveMethod::kWriteInPlace;
    return target;
  }
  if (errno != ENOENT) return Refuse(target, ErrorText(errno));
  if (!MayCreateIn(target.folder)) return Refuse(target, ErrorText(errno));
  target.method = SaveMethod::kReplace;
  return target;
}

}  // namespace zv
