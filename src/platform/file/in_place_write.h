#pragma once
// Rewriting a file that cannot be replaced (its folder is not writable, or its owner could not be
// kept by a replacement). The old content is first copied to a backup in the user's cache folder,
// so a failure or a kill half-way never loses it; the backup is removed once the new content is
// written and synced, or once the old content has been put back after a failure.
#include <string>

namespace zv {

// The folder for such backups: $XDG_CACHE_HOME/ZvLrcEditor, else ~/.cache/ZvLrcEditor.
std::string BackupFolder();

// Replaces the content of the regular file `target` by all bytes of the open file `source`.
// False with `failure` set when it could not; the target then holds its old content (or, if even
// putting it back failed, `failure` names the backup that keeps it).
bool RewriteInPlace(const std::string& target, int source, std::string& failure);

}  // namespace zv
