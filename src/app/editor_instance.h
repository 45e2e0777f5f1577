#pragma once
// Makes a main window the running editor of its user: it answers the requests of later starts
// and of the host player on its socket (come to the front, take a song/lyric pair, close), and
// it closes on SIGTERM and SIGINT as on its close button, so in host mode the lyric is saved.
#include <optional>
#include <string>

#include "platform/instance/close_requests.h"
#include "platform/instance/instance_server.h"

namespace zv {

class CMainWnd;

class EditorInstance {
 public:
  // Starts listening on `socketPath` (whose folder is made private first) and takes the signals.
  EditorInstance(CMainWnd& window, const std::string& socketPath);

  // False when the socket could not be set up: the editor then runs alone, unreachable.
  bool Listening() const { return listening_; }

 private:
  std::optional<char> Answer(RequestKind kind, const std::string& handoverText);

  CMainWnd& window_;
  CloseRequests closeRequests_;
  InstanceServer server_;
  bool listening_ = false;
};

}  // namespace zv
