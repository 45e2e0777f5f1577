#include "lyric/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Both pieces are done, `first` here. Asked for a thread, `second` runs on it when it comes to it
// while `first` is still going, as it must when `first` waits for it; not asked, here.
TEST(RunSideBySide, DoesBothAtOnceWhenAsked) {
  const std::thread::id here = std::this_thread::get_id();
  std::atomic<bool> secondBegun{false};
  std::thread::id firstOn, secondOn;
  const auto waitForSecond = [&] {
    firstOn = std::this_thread::get_id();
    for (int waited = 0; waited < 10000 && !secondBegun; ++waited) std::this_thread::sleep_for(1ms);
  };
  const auto noteSecond = [&] {
    secondOn = std::this_thread::get_id();
    secondBegun = true;
  };
  zv::RunSideBySide(true, waitForSecond, noteSecond);
  EXPECT_EQ(firstOn, here);
  EXPECT_TRUE(secondBegun);
  EXPECT_NE(secondOn, here);

  zv::RunSideBySide(false, [] {}, noteSecond);
  EXPECT_EQ(secondOn, here);
}

// A failure of either piece reaches the caller, and only once the other piece, when it was begun,
// is over: nothing runs on after the call.
TEST(RunSideBySide, PassesOnAFailureOnceBothAreOver) {
  for (const bool worthAThread : {false, true}) {
    for (const bool firstFails : {false, true}) {
      SCOPED_TRACE(std::string(worthAThread ? "on a thread, " : "one after the other, ") +
                   (firstFails ? "the first fails" : "the second fails"));
      std::atomic<int> begun{0};
      std::atomic<int> ended{0};
      const auto fail = [] { throw std::runtime_error("failed"); };
      const auto work = [&] {
        ++begun;
        std::this_thread::sleep_for(2ms);
        ++ended;
      };
      const auto run = [&] {
        if (firstFails) zv::RunSideBySide(worthAThread, fail, work);
        if (!firstFails) zv::RunSideBySide(worthAThread, work, fail);
      };
      EXPECT_THROW(run(), std::runtime_error);
      EXPECT_EQ(begun.load(), ended.load());
      if (!firstFails) {
        EXPECT_EQ(ended.load(), 1);
      }
    }
  }
}

}  // namespace
