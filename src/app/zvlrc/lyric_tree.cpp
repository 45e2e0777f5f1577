/*
 * Expands zvlrc's file arguments. An argument that is not a folder is passed on unchanged. A
 * folder is walked depth first by one TreeWalker, which adds its ".lrc" files to the shared
 * LyricFileList and records each folder it cannot read as a problem. The walker remembers the
 * device and inode of every folder it has walked, across all arguments, so a folder named twice or
 * reached again is walked only once.
 */
#include "app/zvlrc/lyric_tree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

namespace zv {
namespace {

// Needs at least one character before ".lrc", so a name of just ".lrc" is refused. It compares the
// last four characters with ASCII capitals folded to lower case, so "Song.LRC" matches.
bool HasLyricExtension(const std::string& name) {
  constexpr char kExtension[] = ".lrc";
  const std::size_t n = sizeof kExtension - 1;
  if (name.size() <= n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = name[name.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[i]) return false;
  }
  return true;
}

class TreeWalker {
 public:
  explicit TreeWalker(LyricFileList& list) : list_(list) {}

  // Adds the lyric files under `folder`; false when it was walked before.
  bool Walk(const std::string& folder, const struct stat& info) {
    // The insert fails for a (device, inode) pair already seen, so a repeated folder is skipped.
    // The caller then adds no "no lyric file" problem for it.
    if (!visited_.insert({info.st_dev, info.st_ino}).second) return false;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
      list_.problems.push_back(folder + ": " + std::strerror(errno));
      // True even though the folder could not be opened: it is not a repeat, and the problem has
      // already been recorded.
      return true;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error, so errno is cleared first and read
    // afterwards to tell the two apart.
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    const int readError = errno;
    closedir(dir);
    if (readError) list_.problems.push_back(folder + ": " + std::strerror(readError));
    std::sort(names.begin(), names.end());

    // Avoids a double slash when the argument already ends in '/'.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : names) {
      const std::string path = prefix + name;
      struct stat entry {};
      // lstat, not stat, so a link to a folder shows as a link and is never walked.
      if (lstat(path.c_str(), &entry) != 0) continue;  // gone meanwhile
      if (S_ISDIR(entry.st_mode)) {
        Walk(path, entry);
      } else if (HasLyricExtension(name) && IsFileOrLinkToFile(path, entry)) {
        list_.files.push_back(path);
      }
    }
    return true;
  }

 private:
  static bool IsFileOrLinkToFile(const std::string& path, const struct stat& entry) {
    // A link counts only when its target is a regular file; a broken link fails stat and is
    // skipped.
    if (!S_ISLNK(entry.st_mode)) return S_ISREG(entry.st_mode);
    struct stat target {};
    return stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
  }

  LyricFileList& list_;
  std::set<std::pair<dev_t, ino_t>> visited_;
};

}  // namespace

LyricFileList ExpandLyricArguments(const std::vector<std::string>& arguments) {
  LyricFileList list;
  TreeWalker walker(list);
  for (const std::string& argument : arguments) {
    struct stat info {};
    // stat follows links, so a folder named through a link as an argument is walked. A missing
    // path goes into files unchanged and fails later, when it is read.
    if (stat(argument.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      list.files.push_back(argument);
      continue;
    }
    const std::size_t before = list.files.size();
    const std::size_t problemsBefore = list.problems.size();
    // Adds the "no lyric file" problem only when this walk added neither files nor problems, so a
    // folder whose subfolder could not be opened is not reported twice.
    if (walker.Walk(argument, info) && list.files.size() == before && list.problems.size() == problemsBefore)
      list.problems.push_back(argument + ": no lyric file (.lrc) in this folder");
  }
  return list;
}

}  // namespace zv
