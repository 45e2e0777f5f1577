/*
 * Tests PostData's attempts and its reply buffer. A rejected status is retried once, and the reply
 * is copied with a closing zero and its length stored back. A buffer with no room for the zero
 * fails before connecting, a silent server fails after each attempt times out, and cancelling ends
 * the pause. LibraryServer gives well-formed answers; RawHttpServer gives silence.
 */
#include "net/post_data.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "net/cancel_token.h"
#include "net/raw_http_server.h"

namespace zv {
namespace {

// Real attempts, with time-out and pause short enough for a test.
const PostPolicy kQuickPolicy{2, 2000, std::chrono::milliseconds(20)};

// An HTTP server library on the loopback interface, answering POST /music.qx with the statuses
// of `statuses` in turn (the last one for every later request) and the body `body`.
class LibraryServer {
 public:
  // A request numbered n gets statuses_[min(n, size - 1)]: with {500, 200} the first gets 500 and
  // every later one 200.
  LibraryServer(std::vector<int> statuses, std::string body) : statuses_(std::move(statuses)), body_(std::move(body)) {
    server_.Post("/music.qx", [this](const httplib::Request& request, httplib::Response& response) {
      const std::size_t n = requests_++;
      received_ = request.body;
      response.status = statuses_[std::min(n, statuses_.size() - 1)];
      // A 302 carries a real Location, so the cases show that PostData counts it as a failure
      // rather than following it.
      if (response.status == 302) response.set_header("Location", "/elsewhere");
      response.set_content(body_, "text/plain");
    });
    // Port 0 lets the library pick a free port, which the server returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // a stop before that would be lost
  }
  ~LibraryServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/music.qx"; }
  std::size_t Requests() const { return requests_; }
  std::string Received() const { return received_; }

 private:
  std::vector<int> statuses_;
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::atomic<std::size_t> requests_{0};
  std::string received_;
  std::thread thread_;
};

TEST(PostDataTest, ARejectedPostIsTriedOnceMore) {
  const struct {
    std::vector<int> statuses;
    int result;
  } cases[] = {
      {{500}, -1},
      {{302}, -1},
      {{500, 200}, 0},
      {{302, 200}, 0},
  };
  // Each case makes exactly two requests: a failure is tried once more, and a success on the
  // second try ends it. On failure the buffer is left empty.
  for (const auto& c : cases) {
    LibraryServer server(c.statuses, "reply");
    char out[64];
    int size = sizeof out;
    EXPECT_EQ(PostData(server.Url(), "data", out, size, nullptr, kQuickPolicy), c.result) << c.statuses.front();
    EXPECT_EQ(server.Requests(), 2u) << c.statuses.front();
    EXPECT_EQ(server.Received(), "data");
    EXPECT_STREQ(out, c.result == 0 ? "reply" : "");
  }
}

TEST(PostDataTest, TheReplyIsCutToTheBufferAndEndsWithAZero) {
  const struct {
    std::string reply;
    int size;
    std::string out;
  } cases[] = {
      {"12345678", 8, "1234567"},
      {"1234567", 8, "1234567"},
      {"", 8, ""},
  };
  // size holds the buffer's room going in and the reply length coming out: "12345678" into 8 bytes
  // keeps 7 and the zero, and size becomes 7.
  for (const auto& c : cases) {
    LibraryServer server({200}, c.reply);
    std::vector<char> out(c.size, 'x');
    int size = c.size;
    ASSERT_EQ(PostData(server.Url(), "d", out.data(), size, nullptr, kQuickPolicy), 0);
    EXPECT_EQ(size, static_cast<int>(c.out.size()));
    EXPECT_EQ(std::string(out.data()), c.out);
  }
}

// With no room for the closing zero PostData returns -1 before connecting, so the buffer is
// untouched and no request arrives.
TEST(PostDataTest, ABufferWithoutRoomForTheZeroSendsNothing) {
  LibraryServer server({200}, "reply");
  char out[1] = {'x'};
  int size = 0;
  EXPECT_EQ(PostData(server.Url(), "d", out, size, nullptr, kQuickPolicy), -1);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(server.Requests(), 0u);
}

TEST(PostDataTest, AServerThatNeverAnswersFailsAfterEveryAttemptTimedOut) {
  test::RawHttpServer server(test::RawReply{test::RawReply::Action::Silent, ""});
  char out[16];
  int size = sizeof out;
  // Each of the two attempts ends on its 200 ms time-out.
  EXPECT_EQ(PostData(server.Url(), "d", out, size, nullptr, {2, 200, std::chrono::milliseconds(10)}), -1);
  server.WaitForRequests(2);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(PostDataTest, CancellingEndsThePauseAndGivesUp) {
  LibraryServer server({500}, "");
  CancelToken cancel;
  // Cancel only once the first request has arrived, so the cancel falls in the pause; the single
  // request shows that no second attempt followed.
  std::thread canceller([&] {
    while (server.Requests() == 0) std::this_thread::yield();
    cancel.Cancel();
  });
  char out[16];
  int size = sizeof out;
  // A pause of an hour: only the cancel signal can end this post.
  EXPECT_EQ(PostData(server.Url(), "d", out, size, nullptr, {2, 2000, std::chrono::hours(1)}, &cancel), -1);
  canceller.join();
  EXPECT_EQ(server.Requests(), 1u);
}

}  // namespace
}  // namespace zv
