#include "lyric/side_by_side.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// Both pieces of work are done, on two threads when asked, and a failure of either reaches the
// caller; on two threads, only once the other piece is over too.
TEST(RunSideBySide, DoesBothAndPassesOnAFailure) {
  for (const bool worthAThread : {false, true}) {
    SCOPED_TRACE(worthAThread ? "on a thread" : "one after the other");
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id firstOn, secondOn;
    zv::RunSideBySide(
        worthAThread, [&] { firstOn = std::this_thread::get_id(); }, [&] { secondOn = std::this_thread::get_id(); });
    EXPECT_EQ(firstOn, here);
    EXPECT_EQ(secondOn == here, !worthAThread);

    for (const bool firstFails : {false, true}) {
      bool otherDone = false;
      const auto fail = [] { throw std::runtime_error("failed"); };
      const auto finish = [&otherDone] { otherDone = true; };
      const auto run = [&] {
        if (firstFails) zv::RunSideBySide(worthAThread, fail, finish);
        if (!firstFails) zv::RunSideBySide(worthAThread, finish, fail);
      };
      EXPECT_THROW(run(), std::runtime_error);
      if (worthAThread || !firstFails) {
        EXPECT_TRUE(otherDone);
      }
    }
  }
}

}  // namespace
