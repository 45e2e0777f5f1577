#pragma once
// What the main-window tests share: one QApplication for the process, with an application
// folder of their own (so config.ini of the build folder stays untouched; the build folder's
// res/ and clicks.wav are linked in).
#include <functional>

class QDialog;

namespace zv::test {

// Creates the QApplication on first use, after pointing ZV_APP_DIR at a fresh folder.
void EnsureWidgetApplication();

// Hands the next modal dialog to `answer` from inside its own event loop, once it runs; the
// answer is expected to close it (click a button). Call before the command that opens it.
void AnswerNextModalDialog(std::function<void(QDialog&)> answer);

}  // namespace zv::test
