#pragma once
// What the main-window tests share: one QApplication for the process, with an application
// folder of their own (so config.ini of the build folder stays untouched; res/ is linked in).

namespace zv::test {

// Creates the QApplication on first use, after pointing ZV_APP_DIR at a fresh folder.
void EnsureWidgetApplication();

}  // namespace zv::test
