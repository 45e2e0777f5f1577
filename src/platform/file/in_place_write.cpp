/*
 * Rewrites a file in place while keeping a backup of it. RewriteInPlace first copies the target's
 * old bytes to a fresh file in BackupFolder, then copies the new bytes over the target. On failure
 * it copies the backup back. The backup is deleted only once the target holds complete content,
 * old or new.
 */
#include "platform/file/in_place_write.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file/save_target.h"

namespace zv {
namespace {

constexpr char kBackupFolderName[] = "ZvLrcEditor";

// Writes every byte of `from` (from its start) to `to` (from its start) and cuts `to` there.
bool CopyWhole(int from, int to) {
  char chunk[65536];
  off_t at = 0;
  for (;;) {
    // Positioned reads and writes leave both descriptors' offsets untouched and let a short write
    // resume at the right place.
    ssize_t got = pread(from, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    for (ssize_t put = 0; put < got;) {
      ssize_t n = pwrite(to, chunk + put, static_cast<std::size_t>(got - put), at + put);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      put += n;
    }
    at += got;
  }
  // Truncating at the copied length drops the tail of longer old content: 100 old bytes and 40 new
  // ones leave a 40-byte file.
  return ftruncate(to, at) == 0 && fsync(to) == 0;
}

bool MakeFolders(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
  if (errno != ENOENT) return false;
  std::string parent = FolderOf(path);
  // ENOENT means a parent is missing, so the parent is made first and the folder is tried again;
  // the check parent != path stops the recursion at the root.
  return parent != path && MakeFolders(parent) && (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST);
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(geteuid());
  return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::string BackupFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::string base = cache && cache[0] == '/' ? cache : HomeFolder() + "/.cache";
  return base + "/" + kBackupFolderName;
}

bool RewriteInPlace(const std::string& target, int source, std::string& failure) {
  std::string folder = BackupFolder();
  std::string backupPath = folder + "/backup-XXXXXX";
  // mkostemp replaces the X's inside backupPath, so afterwards the string names the backup
  // actually created.
  int backup = MakeFolders(folder) ? mkostemp(backupPath.data(), O_CLOEXEC) : -1;
  if (backup < 0) {
    failure = "cannot keep a backup in " + folder + ": " + ErrorText(errno);
    return false;
  }
  int file = open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (file < 0 || !CopyWhole(file, backup)) {
    failure = ErrorText(errno);
    if (file >= 0) close(file);
    close(backup);
    unlink(backupPath.c_str());
    return false;
  }
  bool written = CopyWhole(source, file);
  if (!written) failure = ErrorText(errno);
  // The backup is copied back only when writing the new content failed.
  bool oldContentSafe = written || CopyWhole(backup, file);
  close(file);
  close(backup);
  if (oldContentSafe)
    unlink(backupPath.c_str());
  else
    failure += "; the old content is kept in " + backupPath;
  return written;
}

}  // namespace zv
