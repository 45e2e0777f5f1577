#pragma once
// What the tests of the running editor's socket share: an application object, and running a
// blocking call on a thread of its own while the event loop of this thread goes on.
#include <QCoreApplication>

#include <chrono>
#include <future>

namespace zv::test {

inline void EnsureCoreApplication() {
  static int argc = 1;
  static char name[] = "instance_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)application;
}

// Runs `call` on another thread and processes this thread's events until it has returned.
template <typename Call>
auto WhileEventsRun(Call call) {
  auto result = std::async(std::launch::async, call);
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return result.get();
}

}  // namespace zv::test
