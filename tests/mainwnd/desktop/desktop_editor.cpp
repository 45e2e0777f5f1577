/*
 * Runs the editor as a child of an X session, with its application, home, configuration and
 * runtime folders inside a temporary folder. It tracks the process id so that the editor is
 * stopped at most once.
 */
#include "mainwnd/desktop/desktop_editor.h"

#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "platform/file/app_dir.h"

namespace zv::test {

DesktopEditor::DesktopEditor(XSession& session) : session_(session) {
  std::filesystem::create_directory(folder_.Path("app"));
  std::filesystem::create_directory_symlink(ApplicationDirectory() + "res", folder_.Path("app/res"));
  // The single-instance socket lives in the runtime folder.
  std::filesystem::create_directory(folder_.Path("run"));
  // The XDG base directory rules want the runtime folder private to its owner, mode 0700.
  std::filesystem::permissions(folder_.Path("run"), std::filesystem::perms::owner_all);
}

DesktopEditor::~DesktopEditor() { Close(); }

std::string DesktopEditor::Launch(const std::vector<std::string>& arguments) {
  pid_ = session_.Start(ApplicationDirectory() + "ZvLrcEditor",
                        {{"ZV_APP_DIR", folder_.Path("app")},
                         {"HOME", folder_.Path("home")},
                         {"XDG_CONFIG_HOME", folder_.Path("xdg")},
                         {"XDG_RUNTIME_DIR", folder_.Path("run")}},
                        arguments);
  const std::string window = session_.FindWindow("Zarvo");
  if (window.empty()) {
    std::fprintf(stderr, "The editor showed no window: %s\n", session_.Describe(pid_).c_str());
    if (kill(pid_, 0) != 0) pid_ = -1;  // reaped by Describe
  }
  return window;
}

bool DesktopEditor::WaitForExit() {
  const bool ended = session_.WaitForExit(pid_);
  pid_ = -1;
  return ended;
}

// The check keeps -1 from reaching kill, which would signal every process the user may signal.
// Resetting the id makes a second Close, as from the destructor, do nothing.
void DesktopEditor::Close() {
  if (pid_ > 0) session_.Stop(pid_);
  pid_ = -1;
}

}  // namespace zv::test
