/*
 * Checks the message layer on a real Qt event loop. SendMessage calls the target's OnMessage at
 * once and returns its result. PostMessage only queues the call; the queue is delivered in order
 * when events are processed, reaches the processing thread even when posted from another thread,
 * and skips targets destroyed in the meantime. Recorder keeps every delivered message so each test
 * can inspect what arrived and in which order.
 */
#include "platform/messages/messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <thread>
#include <vector>

namespace {

struct Received {
  unsigned message;
  zv::WPARAM wParam;
  zv::LPARAM lParam;
};

class Recorder : public zv::MessageTarget {
 public:
  // Answers wParam + 1, so a send with wParam 3 must return 4, which can be told apart from the 0
  // given for a null target.
  zv::LRESULT OnMessage(unsigned message, zv::WPARAM wParam, zv::LPARAM lParam) override {
    received.push_back({message, wParam, lParam});
    return static_cast<zv::LRESULT>(wParam) + 1;
  }
  std::vector<Received> received;
};

class MessagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "messages_tests";
    static char* argv[] = {name, nullptr};
    // All three are static because Qt keeps references to argc and argv for the application's
    // whole life, and only one application may exist in the process.
    static QCoreApplication app(argc, argv);
  }
};

TEST_F(MessagesTest, SendCallsTheHandlerAtOnceAndReturnsItsResult) {
  Recorder target;
  EXPECT_EQ(zv::SendMessage(&target, zv::WM_PLAYER_STATE, 3, 0), 4);
  ASSERT_EQ(target.received.size(), 1u);
  // The message constant must keep this exact numeric value.
  EXPECT_EQ(target.received[0].message, 0x804Eu);
  EXPECT_EQ(zv::SendMessage(nullptr, zv::WM_PLAYER_STATE, 3, 0), 0);
}

TEST_F(MessagesTest, PostIsDeliveredLaterInOrder) {
  Recorder target;
  ASSERT_TRUE(zv::PostMessage(&target, zv::WM_EDITOR_COMMAND, 0, 8));
  ASSERT_TRUE(zv::PostMessage(&target, zv::WM_EDITOR_COMMAND, 0, 9));
  // Posting alone delivers nothing; the handler runs only inside processEvents.
  EXPECT_TRUE(target.received.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(target.received.size(), 2u);
  EXPECT_EQ(target.received[0].lParam, 8);
  EXPECT_EQ(target.received[1].lParam, 9);
  EXPECT_FALSE(zv::PostMessage(nullptr, zv::WM_EDITOR_COMMAND, 0, 8));
}

TEST_F(MessagesTest, PostFromAWorkerThreadArrivesOnTheUserInterfaceThread) {
  Recorder target;
  // The worker is joined first, so the message is queued from another thread and handled only when
  // this thread processes events.
  std::thread worker([&] { zv::PostMessage(&target, zv::WM_UPLOAD_RESULT, 1, 0); });
  worker.join();
  QCoreApplication::processEvents();
  ASSERT_EQ(target.received.size(), 1u);
  EXPECT_EQ(target.received[0].message, 0x8214u);
}

TEST_F(MessagesTest, AMessageForADestroyedTargetIsDropped) {
  auto target = std::make_unique<Recorder>();
  zv::PostMessage(target.get(), zv::WM_HOST_IMPORT, 0, 0);
  // The target dies while its message is still queued.
  target.reset();
  QCoreApplication::processEvents();  // must not touch the destroyed target
  // A post after the drop still arrives, so dropping one message leaves the queue working.
  Recorder survivor;
  zv::PostMessage(&survivor, zv::WM_HOST_IMPORT, 0, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(survivor.received.size(), 1u);
}

}  // namespace
