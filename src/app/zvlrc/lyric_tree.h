#pragma once
// The lyric files that zvlrc's file arguments stand for: a file stands for itself, a folder for
// every ".lrc" file under it.
#include <string>
#include <vector>

namespace zv {

struct LyricFileList {
  std::vector<std::string> files;
  // One line for each argument or folder that could not be taken in: "path: why".
  std::vector<std::string> problems;
};

// Expands the arguments in their order. A folder (also one named through a symbolic link) stands
// for every file under it, at any depth, whose name ends in ".lrc" (in any case); within a folder
// entries are taken in byte order of their names, each subfolder's files where its name falls.
// Symbolic links to files are taken, symbolic links to folders are not followed, and no folder is
// walked twice. A folder that cannot be read, or holds no lyric file at all, is a problem.
// Anything else (a file, a missing path) is passed on as it is.
LyricFileList ExpandLyricArguments(const std::vector<std::string>& arguments);

}  // namespace zv
