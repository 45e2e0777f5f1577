// The main of the benchmarks that need a widget application. They draw offscreen unless the
// caller names another platform, so that they run without a display.
//
// The editor keeps its settings (config.ini) in its application folder, which for a build is the
// build folder, and the benchmarks change settings as a user would (the line the caret goes to
// after F9, the window's place). Unless the caller names an application folder, they get one of
// their own for the run, holding the build's skin, so that the editor started from the build
// keeps its user's settings.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A new folder for the run's settings, with the skin of the build linked into it; empty when
// none could be made.
std::filesystem::path MakeApplicationFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
  if (!mkdtemp(name.data())) return {};
  const std::filesystem::path folder = name;
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::error_code ignored;
  std::filesystem::create_directory_symlink(build / "res", folder / "res", ignored);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::filesystem::path ownFolder;
  const char* named = std::getenv("ZV_APP_DIR");
  if (!named || !*named) {
    ownFolder = MakeApplicationFolder();
    if (!ownFolder.empty()) setenv("ZV_APP_DIR", ownFolder.c_str(), 1);
  }
  {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  std::error_code ignored;
  if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder, ignored);
  return 0;
}
