#pragma once
// Where a save really goes and how it may be written, decided before anything is written.
#include <sys/stat.h>

#include <string>

namespace zv {

// What a caller accepts as the thing named by the path. The editor writes only regular files;
// a command-line output may also be a device or a FIFO, written into as a stream.
enum class AcceptedTarget { kRegularFile, kRegularFileOrStream };

enum class SaveMethod {
  kRefused,         // `failure` says why
  kReplace,         // a complete temporary file beside the target is renamed over it
  kWriteInPlace,    // the folder is not writable: the file itself is rewritten, after a backup
  kStream,          // a device or FIFO: the bytes go straight into it
};

struct SaveTarget {
  SaveMethod method = SaveMethod::kRefused;
  std::string path;     // the file to write: symbolic links followed (the link itself stays)
  std::string folder;   // the folder holding `path`
  bool exists = false;  // `path` exists; `status` is its status
  struct stat status {};
  std::string failure;
};

// Follows `path` through symbolic links (a dangling link leads to the file it would create) and
// chooses the method. Refused: a folder, any other file that is not regular (unless streams are
// accepted and it is a device or FIFO), a file the effective user may not write, a missing file
// in a folder the user may not write into.
SaveTarget ChooseSaveTarget(const std::string& path, AcceptedTarget accepted);

// The folder part of a path ("." for a bare name), and the C library's text for an errno value.
std::string FolderOf(const std::string& path);
std::string ErrorText(int error);

}  // namespace zv
