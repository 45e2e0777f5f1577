/*
 * StoreLyric writes each parsed upload to a new file, trying numbered names until one can be
 * created. LyricInbox wraps an httplib server whose only route, POST kPath, runs Receive. Receive
 * parses, stores and answers 400, 500 or 200. Serve and Stop coordinate through stopRequested_
 * under mutex_ and the atomic serving_, so Stop works whether it comes before or during Serve.
 */
#include "lyric_inbox/lyric_inbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace zv {
namespace {

// After this many taken names, StoreLyric gives up and returns nullopt.
constexpr int kMaxNameTries = 1000;
constexpr char kPath[] = "/music.qx";

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  // Short writes continue from where they stopped, and EINTR retries. A zero or any other error
  // fails.
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::string NumberedName(const std::string& name, int number) {
  if (number == 1) return name;
  // Inserts the number before the last dot, so "a - b.lrc" with 3 becomes "a - b (3).lrc".
  // StoredFileName always ends in ".lrc", so a dot is found.
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + " (" + std::to_string(number) + ")" + name.substr(dot);
}

}  // namespace

std::optional<std::string> StoreLyric(const std::string& folder, const ReceivedLyric& lyric) {
  const std::string name = StoredFileName(lyric);
  for (int number = 1; number <= kMaxNameTries; ++number) {
    const std::string path = folder + "/" + NumberedName(name, number);
    // O_EXCL makes creation fail with EEXIST when the file already exists. The check and the
    // create are therefore one step, and no earlier file is opened for writing.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    const bool written = WriteAll(fd, lyric.lyric);
    // A failure in either write or close removes the file, so no partial lyric is left under the
    // name.
    if (close(fd) != 0 || !written) {
      unlink(path.c_str());
      return std::nullopt;
    }
    return path;
  }
  return std::nullopt;
}

LyricInbox::LyricInbox(std::string folder, std::size_t maxBodyBytes) : folder_(std::move(folder)) {
  // httplib refuses bodies above this length before the route handler runs.
  server_.set_payload_max_length(maxBodyBytes);
  server_.Post(kPath, [this](const httplib::Request& request, httplib::Response& response) {
    Receive(request, response);
  });
}

int LyricInbox::Bind(const std::string& address, int port) {
  // bind_to_any_port returns the port it chose, or a negative value.
  if (port == 0) return server_.bind_to_any_port(address);
  return server_.bind_to_port(address, port) ? port : -1;
}

bool LyricInbox::Serve() {
  {
    // serving_ is set under the same lock that Stop takes to set stopRequested_. So either Serve
    // sees the request and returns, or Stop sees serving_ and keeps stopping.
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopRequested_) return true;
    serving_ = true;
  }
  const bool served = server_.listen_after_bind();
  // Clearing serving_ after the loop returns is what lets Stop's polling loop end.
  serving_ = false;
  return served;
}

void LyricInbox::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopRequested_ = true;
  }
  // The server ignores a stop that comes before its loop runs: ask until the loop has ended.
  while (serving_) {
    server_.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void LyricInbox::Receive(const httplib::Request& request, httplib::Response& response) {
  const std::optional<ReceivedLyric> lyric = ParseUploadBody(request.body);
  if (!lyric) {
    response.status = 400;
    response.set_content("malformed upload\n", "text/plain");
    return;
  }
  const std::optional<std::string> path = StoreLyric(folder_, *lyric);
  if (!path) {
    response.status = 500;
    response.set_content("could not store the lyric\n", "text/plain");
    return;
  }
  // The flush makes the log line appear at once even when stdout is a pipe.
  std::printf("lyric_inbox: stored %s\n", path->c_str());
  std::fflush(stdout);
  response.status = 200;
  response.set_content("OK\n", "text/plain");
}

}  // namespace zv
