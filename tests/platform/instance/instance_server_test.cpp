/*
 * Runs an InstanceServer on a socket inside a private temporary folder and talks to it both
 * through SendInstanceRequest and through a raw socket. The server answers from this thread's Qt
 * event loop, so each client call runs on another thread through WhileEventsRun while this thread
 * processes events. Serve installs a handler that records each request in received_ and answers a
 * hand-over with a chosen value, or with none. The tests check round trips, hang-ups, dropped
 * malformed input, replacement of a stale socket file and refusal of a peer running as another
 * user.
 */
#include "platform/instance/instance_server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "document/temp_folder.h"
#include "instance_test_support.h"
#include "platform/instance/core/instance_client.h"

namespace zv {
namespace {

struct Received {
  RequestKind kind;
  std::string text;
};

// Connects without any check of its own and sends `bytes`; returns what comes back before the
// server hangs up (empty: nothing).
std::string RawExchange(const std::string& path, const std::string& bytes) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zeroed address and the copy limit of size - 1 keep sun_path NUL-terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  std::string answer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // MSG_NOSIGNAL: a server that already hung up gives an error instead of SIGPIPE ending the
    // test.
    if (!bytes.empty()) send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char buffer[16];
    ssize_t n;
    while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return answer;
}

class InstanceServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureCoreApplication();
    mkdir(folder_.Path("run").c_str(), 0700);
  }

  // A server that records each request and answers a hand-over with `handoverAnswer`.
  InstanceServer& Serve(std::optional<char> handoverAnswer = kAnswerYes) {
    // A handler returning std::nullopt sends no answer; other kinds always get kAnswerYes.
    server_ = std::make_unique<InstanceServer>([this, handoverAnswer](RequestKind kind, const std::string& text) {
      received_.push_back({kind, text});
      return kind == RequestKind::Handover ? handoverAnswer : std::optional<char>(kAnswerYes);
    });
    EXPECT_TRUE(server_->Listen(path_));
    return *server_;
  }

  RequestResult Send(RequestKind kind, const std::string& text = std::string()) {
    const std::string path = path_;
    // The lambda captures copies, since it runs on another thread while the fixture's members stay
    // on this one.
    return test::WhileEventsRun([path, kind, text] { return SendInstanceRequest(path, kind, text, 5000); });
  }

  test::TempFolder folder_;
  // Initialized after folder_ because it is declared after it; swapping the two declarations would
  // use folder_ before it exists.
  const std::string path_ = folder_.Path("run/ZarvoLyricEditorMainWnd");
  std::unique_ptr<InstanceServer> server_;
  std::vector<Received> received_;
};

TEST_F(InstanceServerTest, RequestsReachTheHandlerAndItsAnswerComesBack) {
  // Nothing listens yet, so the client reports NoEditor.
  EXPECT_EQ(Send(RequestKind::Front).outcome, RequestOutcome::NoEditor);

  Serve();
  const RequestResult front = Send(RequestKind::Front);
  // Spaces, non-ASCII characters and the separator must arrive unchanged.
  const RequestResult handover = Send(RequestKind::Handover, "/a b/歌.mp3|/a b/歌.lrc");
  EXPECT_EQ(front.outcome, RequestOutcome::Answered);
  EXPECT_EQ(handover.outcome, RequestOutcome::Answered);
  EXPECT_EQ(handover.answer, kAnswerYes);
  ASSERT_EQ(received_.size(), 2u);
  EXPECT_EQ(received_[0].kind, RequestKind::Front);
  EXPECT_EQ(received_[1].kind, RequestKind::Handover);
  EXPECT_EQ(received_[1].text, "/a b/歌.mp3|/a b/歌.lrc");

  // Once the server is destroyed nobody answers on the path again.
  server_.reset();
  EXPECT_EQ(Send(RequestKind::Front).outcome, RequestOutcome::NoEditor);
}

TEST_F(InstanceServerTest, AHandlerWithoutAnswerHangsUp) {
  Serve(std::nullopt);
  // A handler with no answer makes the server hang up, which the client reports as NoAnswer.
  EXPECT_EQ(Send(RequestKind::Handover, "a|b").outcome, RequestOutcome::NoAnswer);
}

TEST_F(InstanceServerTest, GarbageOversizeAndSilenceAreDroppedAndTheServerGoesOn) {
  Serve();
  const std::string path = path_;
  // An unknown kind, a lone NUL, a 70000-byte text and an unterminated one; each connection ends
  // with nothing sent back.
  for (const std::string& bytes : {std::string("Xa|b\0", 5), std::string(1, '\0'), "H" + std::string(70000, 'a') + '\0',
                                   std::string("Ha|b")}) {  // the last never ends: silence
    EXPECT_EQ(test::WhileEventsRun([&path, &bytes] { return RawExchange(path, bytes); }), "");
  }
  EXPECT_TRUE(received_.empty());
  // The server still answers after dropping all four.
  EXPECT_EQ(Send(RequestKind::Handover, "a|b").answer, kAnswerYes);
  EXPECT_EQ(received_.size(), 1u);
}

TEST_F(InstanceServerTest, ASocketFileLeftBehindIsReplaced) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
  // bind creates the socket file; closing without listen leaves it behind with no one behind it.
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);  // the file stays, nobody listens

  Serve();
  // Listen must get past the stale file and serve on the same path.
  EXPECT_EQ(Send(RequestKind::Front).outcome, RequestOutcome::Answered);
}

TEST_F(InstanceServerTest, APeerOfAnotherUserIsRefused) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  Serve();
  // Let everybody reach the socket, so only the check of the peer stands in the way.
  chmod(folder_.Root().c_str(), 0755);
  chmod(folder_.Path("run").c_str(), 0755);
  chmod(path_.c_str(), 0777);
  const std::string path = path_;
  const int status = test::WhileEventsRun([&path] {
    const pid_t child = fork();
    if (child == 0) {
      // Group before user, while the process still has the right to change it.
      if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(2);
      // Exit code 0 means the server sent nothing back.
      _exit(RawExchange(path, std::string("Ha|b\0", 5)).empty() ? 0 : 1);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  });
  EXPECT_EQ(status, 0);
  // The refused peer's request never reached the handler.
  EXPECT_TRUE(received_.empty());
}

}  // namespace
}  // namespace zv
