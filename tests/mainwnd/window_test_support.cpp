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

}  // namespace zv::test
