#pragma once
// What a start does before it may run a main window of its own: hand the close request or the
// song/lyric pair to an editor of this user that is running already, or clear away editors
// that no longer answer.
#include <string>

#include "mainwnd/logic/command_line.h"

namespace zv {

enum class StartupDecision { RunWindow, Exit };

// The running editor answers on `socketPath`. With "-quit" it is asked to close (waiting until
// it has); otherwise it comes to the front and takes the pair, waiting at most 500 ms for each.
// When no editor answers, other editor processes of this user and socket are closed (SIGTERM,
// SIGKILL after 5 s; a second try 500 ms later), and when that fails the user is told. Exit
// whenever the running editor was reached, the clearing failed, or the command was "-quit".
StartupDecision SettleRunningEditor(const CommandLine& line, const std::string& socketPath);

}  // namespace zv
