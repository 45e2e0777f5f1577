/*
 * Shares one process-wide Qt application, the generated song paths and event-loop waits among the
 * player tests.
 */
#include "platform/player/player_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace zv::test {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "player_tests";
  static char* argv[] = {name, nullptr};
  // Made on first call only, on the heap, and never deleted.
  static QCoreApplication* application = new QCoreApplication(argc, argv);
  (void)application;
}

std::string SongPath(const std::string& name) { return std::string(ZV_TEST_SONG_DIR) + "/" + name; }

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Events run for at most 10 ms per round, then 1 ms of sleep, so the condition is checked
    // every few milliseconds.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

void RunEventsFor(int ms) {
  // A condition that never holds turns the wait into a plain run for the given time.
  WaitUntil([] { return false; }, ms);
}

}  // namespace zv::test
