#include "platform/instance/close_requests.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "instance_test_support.h"

namespace zv {
namespace {

void (*CurrentHandler(int signal))(int) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

TEST(CloseRequests, SignalsCloseOnceAtATime) {
  test::EnsureCoreApplication();
  int closes = 0;
  {
    CloseRequests requests([&closes] {
      ++closes;
      if (closes == 1) {
        // A second signal while the first close is still saving: it must neither end the
        // process nor start a second close.
        raise(SIGTERM);
        QCoreApplication::processEvents();
        EXPECT_EQ(closes, 1);
      }
    });
    raise(SIGTERM);
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);

    raise(SIGINT);  // a later one closes again
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 2);
    requests.Request();
    EXPECT_EQ(closes, 3);
  }
  EXPECT_EQ(CurrentHandler(SIGTERM), SIG_DFL);
  EXPECT_EQ(CurrentHandler(SIGINT), SIG_DFL);
}

}  // namespace
}  // namespace zv
