#pragma once
// The editor run as its own process on a private X session, with an application folder (the
// build's skin linked in), home, configuration and runtime folders of its own: it never meets
// another test's editor, or a person's, nor their settings.
#include <sys/types.h>

#include <string>
#include <vector>

#include "document/temp_folder.h"
#include "mainwnd/desktop/x_session.h"

namespace zv::test {

class DesktopEditor {
 public:
  explicit DesktopEditor(XSession& session);
  // Stops the editor when it still runs.
  ~DesktopEditor();
  DesktopEditor(const DesktopEditor&) = delete;
  DesktopEditor& operator=(const DesktopEditor&) = delete;

  // Starts the editor with `arguments` and waits for its window; the window, or empty when none
  // appears.
  std::string Launch(const std::vector<std::string>& arguments = {});
  // Waits until the editor ends by itself; false when it had to be stopped.
  bool WaitForExit();
  // Asks the editor to close (SIGTERM, as at logout) and waits until it has.
  void Close();
  // Files of the test go here.
  const TempFolder& Folder() const { return folder_; }

 private:
  XSession& session_;
  TempFolder folder_;
  pid_t pid_ = -1;
};

}  // namespace zv::test
