#pragma once
// The temporary file a save writes beside its target. It has no name while it is written
// (O_TMPFILE), so a save killed half-way leaves nothing behind; it gets a short name of its own
// only for the moment between being complete and being renamed over the target, so a target name
// of any allowed length can be saved. Where the file system has no unnamed files, it is named
// from the start. A save holds a lock on its file; a named one whose lock is free is a leftover
// of a save that died, and the next save in that folder removes it.
#include <string>

namespace zv {

struct SideFile {
  int fd = -1;
  std::string name;  // empty while unnamed
};

// Creates the file in `folder`, locked, mode 0600; false with errno set when it cannot.
bool CreateSideFile(const std::string& folder, SideFile& file);
// Gives the complete file the name `target` in one step. False with errno set when it cannot.
bool RenameSideFileOver(SideFile& file, const std::string& folder, const std::string& target);
// Closes the file and removes its name, if it has one.
void DiscardSideFile(SideFile& file);
// Removes the side files in `folder` that no running save holds.
void RemoveLeftoverSideFiles(const std::string& folder);

}  // namespace zv
