#pragma once
#include <string>

namespace zv {

// Where the program's own files are. Two layouts are known:
//  - side by side (the build folder, an unpacked copy): res/ beside the executable, where
//    ding.wav and config.ini belong too;
//  - installed: the executable in <prefix>/bin, res/ and ding.wav in
//    <prefix>/share/zvlrceditor/. An installed copy never writes into its own folders:
//    config.ini goes to the user's configuration folder.
struct ApplicationLayout {
  std::string folder;      // where res/ and ding.wav are, with a trailing "/"
  bool installed = false;  // the installed layout
};

// The share folder of an installed copy, relative to the prefix.
inline constexpr char kInstalledDataFolder[] = "share/zvlrceditor/";

// The layout for an executable in `executableFolder` (with a trailing "/"): side by side when
// res/ is there, installed when <executableFolder>/../share/zvlrceditor/res/ exists instead,
// side by side otherwise.
ApplicationLayout LocateApplication(const std::string& executableFolder);

// The layout of the running program, computed once. The environment variable ZV_APP_DIR, when
// set and not empty, names a side-by-side folder instead (tests run programs against their build
// folder that way); a trailing "/" is added when missing.
const ApplicationLayout& RunningApplication();

// RunningApplication().folder: where res/ and ding.wav are.
const std::string& ApplicationDirectory();

}  // namespace zv
