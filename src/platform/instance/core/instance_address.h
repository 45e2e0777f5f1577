#pragma once
// Where the running editor of a user listens: the local socket named after the main window's
// property "ZarvoLyricEditorMainWnd", in $XDG_RUNTIME_DIR when that is a folder of the user's
// own that nobody else may enter, otherwise in a folder of the user's own with mode 0700 under
// $TMPDIR (or /tmp).
#include <sys/types.h>

#include <functional>
#include <string>

namespace zv {

inline constexpr char kInstanceName[] = "ZarvoLyricEditorMainWnd";

// Reads one environment variable: null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The socket path for the user `uid` with the given environment. Touches nothing; looks only at
// $XDG_RUNTIME_DIR to decide whether it may be used.
std::string InstanceSocketPath(const EnvironmentLookup& environment, uid_t uid);

// The socket path of this process (its own environment and user).
std::string OwnInstanceSocketPath();

// Makes sure the folder of `socketPath` exists, belongs to the current user and is closed to
// everybody else (it is created with mode 0700 when missing). False when it cannot be made so:
// the socket must not be used then.
bool PrepareInstanceFolder(const std::string& socketPath);

}  // namespace zv
