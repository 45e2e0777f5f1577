/*
 * Creates, names, renames and sweeps the temporary files that a save writes beside its target.
 * CreateSideFile prefers an unnamed O_TMPFILE file and falls back to a freshly named one.
 * RenameSideFileOver gives an unnamed file a fresh name only at that point, then renames it over
 * the target. Each file created here is held under an exclusive flock, and RemoveLeftoverSideFiles
 * uses that lock to tell a file in use from an abandoned one.
 */
#include "platform/file/side_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

namespace zv {
namespace {

constexpr char kPrefix[] = ".zvsave-";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameAttempts = 100;

std::string FreshName(const std::string& folder) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  // sizeof counts the closing NUL, so the last valid index is sizeof - 2, which covers the 62
  // letters and digits.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = folder + "/" + kPrefix;
  for (std::size_t i = 0; i < kSuffixLength; ++i) name += kLetters[pick(random)];
  return name;
}

bool IsSideFileName(const char* name) {
  // A name counts only when it is the prefix followed by exactly six letters or digits, 14
  // characters in all, as FreshName makes them.
  if (std::strncmp(name, kPrefix, kPrefixLength) != 0 || std::strlen(name) != kPrefixLength + kSuffixLength)
    return false;
  for (const char* c = name + kPrefixLength; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `name` in `folder` (a descriptor) still names the open file `fd`.
bool NameHolds(int folder, const char* name, int fd) {
  struct stat byName {}, open {};
  return fstatat(folder, name, &byName, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &open) == 0 && SameFile(byName, open);
}

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool CreateUnnamed(const std::string& folder, SideFile& file) {
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Linking it in later goes through /proc; without /proc the named way is the safe one.
  if (access(DescriptorPath(fd).c_str(), F_OK) != 0 || flock(fd, LOCK_EX) != 0) {
    close(fd);
    return false;
  }
  file.fd = fd;
  return true;
}

bool CreateNamed(const std::string& folder, SideFile& file) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = FreshName(folder);
    int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      // A name that is already taken costs one attempt; any other error ends the search.
      if (errno == EEXIST) continue;
      return false;
    }
    // A sweep that saw the file before it was locked may have removed it: then take another.
    if (flock(fd, LOCK_EX) == 0 && NameHolds(AT_FDCWD, name.c_str(), fd)) {
      file.fd = fd;
      file.name = name;
      return true;
    }
    close(fd);
  }
  // After 100 taken names, the failure reads as EEXIST.
  errno = EEXIST;
  return false;
}

bool LinkUnnamed(SideFile& file, const std::string& folder) {
  std::string source = DescriptorPath(file.fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = FreshName(folder);
    // AT_SYMLINK_FOLLOW makes linkat link the file that the /proc entry refers to, not the entry
    // itself.
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.name = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

bool CreateSideFile(const std::string& folder, SideFile& file) {
  return CreateUnnamed(folder, file) || CreateNamed(folder, file);
}

bool RenameSideFileOver(SideFile& file, const std::string& folder, const std::string& target) {
  if (file.name.empty() && !LinkUnnamed(file, folder)) return false;
  if (std::rename(file.name.c_str(), target.c_str()) != 0) return false;
  // The name now belongs to the target, so DiscardSideFile must not unlink it.
  file.name.clear();
  return true;
}

void DiscardSideFile(SideFile& file) {
  if (!file.name.empty()) unlink(file.name.c_str());
  file.name.clear();
  // Closing the descriptor also releases the save's lock.
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
}

void RemoveLeftoverSideFiles(const std::string& folder) {
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  int folderFd = dirfd(listing);
  while (const dirent* entry = readdir(listing)) {
    if (!IsSideFileName(entry->d_name)) continue;
    // O_NOFOLLOW skips links, and O_NONBLOCK keeps a FIFO with such a name from blocking the open.
    int fd = openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // The non-blocking lock succeeds only when no save holds the file. NameHolds then confirms the
    // name was not renamed or replaced after the listing, so only the file just checked is
    // unlinked.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        NameHolds(folderFd, entry->d_name, fd))
      unlinkat(folderFd, entry->d_name, 0);
    close(fd);
  }
  closedir(listing);
}

}  // namespace zv
