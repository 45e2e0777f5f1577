#pragma once
// A private X display for tests that need a real X server: Xvfb on a display number of its own
// choosing, optionally with the openbox window manager, and programs run on it; the pointer and
// keyboard are driven as real X events with xdotool.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace zv::test {

// Where a window is on the screen, as the X server has it.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

class XSession {
 public:
  // Starts Xvfb with one 1280 × 800 screen, and openbox when `windowManager`.
  explicit XSession(bool windowManager);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Empty when the session runs; else why it could not start (no Xvfb or openbox installed).
  const std::string& Failure() const { return failure_; }

  // Starts `program` with `arguments` on the display with the extra `environment`; the process id.
  pid_t Start(const std::string& program, const std::map<std::string, std::string>& environment,
              const std::vector<std::string>& arguments = {});
  // Ends process `pid` (SIGTERM) and waits for it, half a minute at most: one still running then
  // is described on standard error and killed.
  void Stop(pid_t pid);
  // What became of process `pid`, for a test that waited for it in vain: how it ended (and then
  // it is reaped), or, while it runs, the stacks of its threads and the names of the windows shown.
  std::string Describe(pid_t pid) const;
  // Waits until process `pid` ends; false when it had to be stopped (SIGTERM after a while).
  bool WaitForExit(pid_t pid);

  // Runs xdotool with `arguments` on the display; its standard output.
  std::string XDoTool(const std::string& arguments) const;
  // The first window whose name contains `name`, once it is mapped; empty when none appears.
  std::string FindWindow(const std::string& name) const;
  ScreenRect Geometry(const std::string& window) const;
  // The value of an X property of the window as xprop prints it.
  std::string Property(const std::string& window, const std::string& property) const;
  // Waits until `condition` holds, checking again after each short pause; false when it never does.
  template <typename Condition>
  bool WaitFor(Condition condition) const {
    for (int i = 0; i < 600; ++i) {  // at most half a minute
      if (condition()) return true;
      Pause();
    }
    return condition();
  }
  // Presses the left button at `(x, y)`, drags to `(x + dx, y + dy)` in steps and releases it.
  void Drag(int x, int y, int dx, int dy) const;
  void DoubleClick(int x, int y) const;
  void Click(int x, int y) const;
  static void Pause();

 private:
  std::string Run(const std::string& command) const;

  std::string display_;
  std::string failure_;
  std::vector<pid_t> servers_;  // Xvfb and the window manager, stopped at the end
};

}  // namespace zv::test
