/*
 * Creates the one QApplication the window tests share, with ZV_APP_DIR pointed at a temporary
 * folder linked to the build's res folder and click track, and answers a coming modal dialog by
 * polling for it from a timer.
 */
#include "mainwnd/window_test_support.h"

#include <stdlib.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <filesystem>

#include "document/temp_folder.h"

namespace zv::test {

void EnsureWidgetApplication() {
  // The lambda runs once per process; later calls return at once.
  static QApplication* application = [] {
    static const TempFolder folder;  // removed when the test program ends
    // The skin and the click track come from the build folder: the one named, else the test program's own.
    const char* named = getenv("ZV_APP_DIR");
    // Without ZV_APP_DIR, the folder of the running program is found through /proc/self/exe, which
    // works only on Linux.
    const std::filesystem::path build =
        named && *named ? std::filesystem::path(named) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::error_code ignored;
    std::filesystem::create_directory_symlink(build / "res", folder.Root() / "res", ignored);
    std::filesystem::create_symlink(build / "clicks.wav", folder.Root() / "clicks.wav", ignored);
    // Set after the links exist and before QApplication is built, so the window reads config.ini
    // and its resources from the temporary folder.
    setenv("ZV_APP_DIR", folder.Root().c_str(), 1);
    // Static because QApplication keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "mainwnd_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)application;
}

void AnswerNextModalDialog(std::function<void(QDialog&)> answer) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer keeps firing every 5 ms until a modal dialog is actually shown.
    if (!dialog || !dialog->isVisible()) return;
    // The timer is stopped and released before answering, so a nested event loop started by the
    // answer cannot fire it again.
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start();
}

}  // namespace zv::test
