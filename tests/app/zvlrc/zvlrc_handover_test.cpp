// "zvlrc handover" run as a real process against a listener that stands in for the editor.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "document/temp_folder.h"
#include "platform/file/app_dir.h"

namespace zv::test {
namespace {

// Each test gets its own temporary folder. SetUp makes "run" inside it, and that folder serves as
// XDG_RUNTIME_DIR for zvlrc and as the place ServeOnce binds the listening socket.
class ZvlrcHandoverTest : public ::testing::Test {
 protected:
  void SetUp() override { mkdir(folder_.Path("run").c_str(), 0700); }

  // Runs "zvlrc handover" with `arguments` (shell-quoted) against the runtime folder of the test.
  int Handover(const std::string& arguments) {
    // XDG_RUNTIME_DIR is set for the child command only. The folder paths are single-quoted so
    // spaces survive, but `arguments` is pasted in raw, so the caller's own shell quoting is what
    // zvlrc receives. Each run overwrites out.txt and err.txt.
    const std::string command = "XDG_RUNTIME_DIR='" + folder_.Path("run") + "' '" + ApplicationDirectory() +
                                "zvlrc' handover " + arguments + " >'" + folder_.Path("out.txt") + "' 2>'" +
                                folder_.Path("err.txt") + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status. A child ended by a signal maps to -1, so a crash never
    // matches the expected 0, 1 or 2.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string Out() const { return ReadFile(folder_.Path("out.txt")); }
  std::string Err() const { return ReadFile(folder_.Path("err.txt")); }

  // Listens where the editor would, takes one request up to its NUL and answers `answer`.
  std::thread ServeOnce(char answer, std::string& received) {
    // The test calls ServeOnce twice on the same path, and a closed listener leaves its socket
    // file behind, so the old file is removed first or bind would fail.
    unlink(folder_.Path("run/ZarvoLyricEditorMainWnd").c_str());
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address was zero-filled and the copy stops one byte short of sun_path, so the path always
    // stays NUL-terminated.
    std::strncpy(address.sun_path, folder_.Path("run/ZarvoLyricEditorMainWnd").c_str(), sizeof address.sun_path - 1);
    // bind and listen happen before the thread starts, so the socket already exists when Handover
    // runs right after.
    EXPECT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(server, 1), 0);
    // `received` is captured by reference, so the caller must join the thread before reading it.
    return std::thread([server, answer, &received] {
      const int peer = accept(server, nullptr, nullptr);
      char byte;
      // Reading stops at the NUL, so the reply goes out while zvlrc still holds the connection. If
      // zvlrc closes first, recv returns 0, and MSG_NOSIGNAL keeps the send from raising SIGPIPE
      // in the test process.
      while (recv(peer, &byte, 1, 0) == 1) {
        received.push_back(byte);
        if (byte == '\0') break;
      }
      send(peer, &answer, 1, MSG_NOSIGNAL);
      close(peer);
      close(server);
    });
  }

  TempFolder folder_;
};

TEST_F(ZvlrcHandoverTest, SendsThePairAsTheHostPlayerDoesAndReportsTheAnswer) {
  std::string received;
  std::thread editor = ServeOnce('1', received);
  EXPECT_EQ(Handover("'/music/a b.mp3' '/music/a b.lrc'"), 0) << Err();
  editor.join();
  // The length is given explicitly, since a literal stops at its NUL. It is 1 ("H") + 14 (song) +
  // 1 ("|") + 14 (lyric) + 1 (NUL) = 31.
  EXPECT_EQ(received, std::string("H/music/a b.mp3|/music/a b.lrc\0", 31));
  EXPECT_NE(Out().find("handed over"), std::string::npos) << Out();

  // An answer of '0' still exits with 0; only the wording changes. `received` is not cleared here,
  // and this run's request is not checked.
  std::thread ignoring = ServeOnce('0', received);
  EXPECT_EQ(Handover("a.mp3 a.lrc"), 0) << Err();
  ignoring.join();
  EXPECT_NE(Out().find("ignored"), std::string::npos) << Out();
}

TEST_F(ZvlrcHandoverTest, WithoutAnEditorOrAPairItSaysSo) {
  // This test's folder has no socket, so connecting fails with status 1.
  EXPECT_EQ(Handover("a.mp3 a.lrc"), 1);
  EXPECT_NE(Err().find("no editor"), std::string::npos) << Err();
  // No listener exists here, so status 0 shows that zvlrc did not try to connect for an empty
  // pair.
  EXPECT_EQ(Handover("'' ''"), 0);  // a lone "|" is never sent
  // One argument is a usage error, status 2, and the usage line goes to standard error.
  EXPECT_EQ(Handover("a.mp3"), 2);
  EXPECT_NE(Err().find("zvlrc handover SONG LYRIC"), std::string::npos) << Err();
}

}  // namespace
}  // namespace zv::test
