/*
 * Sends one request to a running instance and waits for its one-byte answer, all within one
 * deadline. SendInstanceRequest opens a non-blocking Unix socket and connects. It checks through
 * SO_PEERCRED that the listener runs as the same user, sends the encoded request and reads the
 * answer. The outcome stays at its default when no connection to the same user is made. It is
 * NoAnswer when sending or reading fails, and Answered once a byte arrives.
 */
#include "platform/instance/core/instance_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;

class Deadline {
 public:
  // A negative timeout means no limit; otherwise the end is fixed once, so every wait shares the
  // same deadline.
  explicit Deadline(int timeoutMs) : unlimited_(timeoutMs < 0), end_(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}
  // Milliseconds left for poll(): -1 without limit, 0 once passed.
  int Remaining() const {
    if (unlimited_) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now()).count();
    // With 250 ms allowed and 300 ms gone, left is -50 and poll is given 0, so it returns at once.
    return left > 0 ? static_cast<int>(left) : 0;
  }

 private:
  bool unlimited_;
  Clock::time_point end_;
};

// Waits until the socket is ready for `events`; false when the time is up or it failed.
bool WaitFor(int fd, short events, const Deadline& deadline) {
  pollfd entry{fd, events, 0};
  for (;;) {
    const int ready = poll(&entry, 1, deadline.Remaining());
    if (ready > 0) return true;
    // An interrupted poll is retried with only the time still left.
    if (ready == 0 || errno != EINTR) return false;
  }
}

class Socket {
 public:
  Socket() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

bool Connect(int fd, const std::string& path, const Deadline& deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating NUL, so a path as long as the whole field is already
  // too long.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  // A non-blocking connect may finish later, so the code waits until the socket is writable;
  // SO_ERROR then holds the result.
  if (errno != EINPROGRESS && errno != EAGAIN) return false;
  if (!WaitFor(fd, POLLOUT, deadline)) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool PeerIsSameUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

bool SendAll(int fd, const std::string& bytes, const Deadline& deadline) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a peer that hung up show as an error return instead of raising SIGPIPE.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      if (!WaitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool ReceiveAnswer(int fd, const Deadline& deadline, char& answer) {
  for (;;) {
    const ssize_t n = recv(fd, &answer, 1, 0);
    if (n == 1) return true;
    if (n == 0) return false;  // hung up without an answer
    if (errno == EINTR) continue;
    if (errno != EAGAIN || !WaitFor(fd, POLLIN, deadline)) return false;
  }
}

}  // namespace

RequestResult SendInstanceRequest(const std::string& socketPath, RequestKind kind, const std::string& handoverText,
                                  int timeoutMs) {
  const Deadline deadline(timeoutMs);
  RequestResult result;
  Socket socket;
  if (socket.Fd() < 0 || !Connect(socket.Fd(), socketPath, deadline) || !PeerIsSameUser(socket.Fd())) return result;
  result.outcome = RequestOutcome::NoAnswer;
  if (SendAll(socket.Fd(), EncodeRequest(kind, handoverText), deadline) &&
      ReceiveAnswer(socket.Fd(), deadline, result.answer))
    result.outcome = RequestOutcome::Answered;
  return result;
}

}  // namespace zv
