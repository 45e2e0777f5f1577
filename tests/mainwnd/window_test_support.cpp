#include "mainwnd/window_test_support.h"

#include <stdlib.h>

#include <QApplication>

#include <filesystem>

namespace zv::test {

void EnsureWidgetApplication() {
  static QApplication* application = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zvwndXXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    if (const char* build = getenv("ZV_APP_DIR")) {
      std::error_code ignored;
      std::filesystem::create_directory_symlink(std::filesystem::path(build) / "res", folder / "res", ignored);
    }
    setenv("ZV_APP_DIR", folder.c_str(), 1);
    static int argc = 1;
    static char name[] = "mainwnd_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)application;
}

MessageAnswer ScriptedPrompter::ShowMessage(const std::string& text, const std::string&, MessageButtons buttons,
                                            MessageIcon) {
  messages.push_back(text);
  if (!answers.empty()) {
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
  }
  return MessageAnswer::Ok;
}

std::optional<std::string> ScriptedPrompter::AskOpenPath(const FileDialogRequest&) {
  if (paths.empty()) return std::nullopt;
  auto path = paths.front();
  paths.pop_front();
  return path;
}

std::optional<std::string> ScriptedPrompter::AskSavePath(const FileDialogRequest& request) {
  ++savePathRequests;
  return AskOpenPath(request);
}

}  // namespace zv::test
