#include "mainwnd/desktop/x_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace zv::test {
namespace {

bool Installed(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Starts `arguments` with `environment` added; of the descriptors above 2 only `keep` stays open.
pid_t Spawn(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
            int keep = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keep) close(fd);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

XSession::XSession(bool windowManager) {
  if (!Installed("Xvfb") || !Installed("xdotool") || !Installed("xprop")) {
    failure_ = "Xvfb, xdotool or xprop is not installed";
    return;
  }
  if (windowManager && !Installed("openbox")) {
    failure_ = "openbox is not installed";
    return;
  }
  // The server picks a display number that no other server holds and writes it to the pipe, so
  // tests that start servers at the same time never share one. It never resets: by default an X
  // server resets when its last client leaves (a closed editor, an xdotool call with no window
  // manager running), and a program connecting during the reset is refused.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    failure_ = "no pipe for Xvfb";
    return;
  }
  const pid_t server = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x800x24",
                              "-nolisten", "tcp", "-noreset"},
                             {}, pipeFds[1]);
  close(pipeFds[1]);
  servers_.push_back(server);
  std::string number;
  pollfd ready{pipeFds[0], POLLIN, 0};
  char c;
  while (poll(&ready, 1, 30000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  display_ = ":" + number;
  if (windowManager) {
    servers_.push_back(Spawn({"openbox"}, {{"DISPLAY", display_}}));
    // openbox announces itself on the root window once it manages windows.
    if (!WaitFor([this] { return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; }))
      failure_ = "openbox did not start on " + display_;
  }
}

XSession::~XSession() {
  for (auto it = servers_.rbegin(); it != servers_.rend(); ++it) {
    kill(*it, SIGTERM);
    waitpid(*it, nullptr, 0);
  }
}

pid_t XSession::Start(const std::string& program, const std::map<std::string, std::string>& environment,
                      const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> all = environment;
  all["DISPLAY"] = display_;
  all["QT_QPA_PLATFORM"] = "xcb";
  // No session bus here: the program's accessibility bridge would otherwise wait on starting one
  // through the X server, now and then for longer than a test waits for its window. An address
  // that cannot be reached fails at once.
  all.emplace("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zv-test-session-bus");
  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Spawn(command, all);
}

void XSession::Stop(pid_t pid) {
  kill(pid, SIGTERM);
  if (WaitFor([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; })) return;
  // A program that does not end is told about (its windows and its threads' stacks) and killed,
  // so that a hang fails its test, and the test cleans up after itself, in place of holding the
  // suite until the test's time runs out.
  std::fprintf(stderr, "A program did not end on SIGTERM: %s\n", Describe(pid).c_str());
  if (kill(pid, 0) != 0) return;  // it ended meanwhile, and Describe reaped it
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

bool XSession::WaitForExit(pid_t pid) {
  if (WaitFor([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; })) return true;
  Stop(pid);
  return false;
}

std::string XSession::Describe(pid_t pid) const {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    if (WIFSIGNALED(status)) return "it ended by signal " + std::to_string(WTERMSIG(status));
    return "it ended with exit status " + std::to_string(WEXITSTATUS(status));
  }
  std::string windows;
  std::istringstream ids(XDoTool("search --onlyvisible --name ''"));
  for (std::string id; ids >> id;) {
    std::string name = XDoTool("getwindowname " + id);
    if (!name.empty() && name.back() == '\n') name.pop_back();
    windows += " '" + name + "'";
  }
  const std::string stacks =
      Run("timeout 20 gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt 25'");
  return "it still runs; windows shown:" + windows + "\n" + stacks;
}

std::string XSession::Run(const std::string& command) const {
  const std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(full.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
  }
  return out;
}

std::string XSession::XDoTool(const std::string& arguments) const { return Run("xdotool " + arguments); }

std::string XSession::FindWindow(const std::string& name) const {
  std::string id;
  WaitFor([&] {
    std::istringstream found(XDoTool("search --onlyvisible --name '" + name + "'"));
    return static_cast<bool>(found >> id);
  });
  return id;
}

ScreenRect XSession::Geometry(const std::string& window) const {
  ScreenRect r;
  std::istringstream lines(XDoTool("getwindowgeometry --shell " + window));
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") r.x = value;
    if (key == "Y") r.y = value;
    if (key == "WIDTH") r.width = value;
    if (key == "HEIGHT") r.height = value;
  }
  return r;
}

std::string XSession::Property(const std::string& window, const std::string& property) const {
  return Run("xprop -id " + window + " " + property);
}

void XSession::Pause() { usleep(50 * 1000); }

void XSession::Drag(int x, int y, int dx, int dy) const {
  XDoTool("mousemove " + std::to_string(x) + " " + std::to_string(y));
  Pause();
  XDoTool("mousedown 1");
  Pause();
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    XDoTool("mousemove " + std::to_string(x + dx * i / kSteps) + " " + std::to_string(y + dy * i / kSteps));
    Pause();
    // A window manager's move or resize starts from where the pointer is when the program asks
    // for it, at the first motion: a busy program must not find the pointer already further on.
    if (i == 1)
      for (int wait = 0; wait < 5; ++wait) Pause();
  }
  XDoTool("mouseup 1");
  Pause();
}

void XSession::Click(int x, int y) const {
  XDoTool("mousemove " + std::to_string(x) + " " + std::to_string(y));
  Pause();
  XDoTool("click 1");
}

void XSession::DoubleClick(int x, int y) const {
  XDoTool("mousemove " + std::to_string(x) + " " + std::to_string(y));
  Pause();
  XDoTool("click --repeat 2 --delay 80 1");
}

}  // namespace zv::test
