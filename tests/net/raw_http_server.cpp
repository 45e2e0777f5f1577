/*
 * Implements RawHttpServer. The constructor binds port 0 on the loopback interface, reads back the
 * chosen port and starts Serve on a thread. Serve takes one connection at a time, asks the script
 * for the reply by connection number, reads and records the request, and then answers, holds or
 * resets. One byte on a pipe ends both poll loops, so the destructor can stop the thread even
 * while a read is waiting.
 */
#include "net/raw_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zv::test {
namespace {

// The announced body length of a request head, 0 when it announces none.
std::size_t AnnouncedLength(const std::string& head) {
  // Only these two spellings are found, and any other is read as no length. strtoul skips the
  // space after the colon, so "\r\nContent-Length: 12" gives 12.
  for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"}) {
    const std::size_t at = head.find(name);
    if (at != std::string::npos) return std::strtoul(head.c_str() + at + std::string(name).size(), nullptr, 10);
  }
  return 0;
}

}  // namespace

std::string HttpAnswer(const std::string& statusLine, const std::string& headers, const std::string& body) {
  return "HTTP/1.0 " + statusLine + "\r\n" + headers + "\r\n" + body;
}

// Delegates with a script that returns the same reply whatever the connection number.
RawHttpServer::RawHttpServer(RawReply reply) : RawHttpServer([reply](int) { return reply; }) {}

RawHttpServer::RawHttpServer(std::function<RawReply(int)> script) : script_(std::move(script)) {
  listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Any failing step throws. Port 0 in the address lets the kernel choose, and getsockname writes
  // the chosen port back into it.
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listenFd_, 8) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(wakePipe_, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot listen on the loopback interface");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

RawHttpServer::~RawHttpServer() {
  (void)!write(wakePipe_[1], "x", 1);
  thread_.join();
  // Held connections are closed only after the thread has ended, so a Silent client sees nothing
  // until the server is destroyed.
  for (int fd : heldConnections_) close(fd);
  close(listenFd_);
  close(wakePipe_[0]);
  close(wakePipe_[1]);
}

std::string RawHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> RawHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void RawHttpServer::WaitForRequests(std::size_t count) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // Record notifies under the same mutex, and the predicate covers wake-ups that come before
  // enough requests are in.
  recorded_.wait(lock, [this, count] { return requests_.size() >= count; });
}

void RawHttpServer::Record(std::string request) {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.push_back(std::move(request));
  recorded_.notify_all();
}

std::string RawHttpServer::ReadRequest(int fd) const {
  std::string received;
  // Once the head is complete, wanted is its end plus four plus the announced length: a head
  // ending at 100 with Content-Length 4 gives 108. The loop also ends on end of stream, a read
  // error or the wake byte.
  std::size_t wanted = std::string::npos;  // known once the head is complete
  while (received.size() < wanted) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 || fds[1].revents) break;
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    received.append(chunk, static_cast<std::size_t>(n));
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (wanted == std::string::npos && headEnd != std::string::npos)
      wanted = headEnd + 4 + AnnouncedLength(received.substr(0, headEnd + 2));
  }
  return received;
}

void RawHttpServer::Serve() {
  for (int connection = 0;; ++connection) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    // Returns when poll fails or the wake pipe is readable; otherwise a connection is waiting.
    if (poll(fds, 2, -1) < 0 || fds[1].revents) return;
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // The script chooses before the request is read, so its reply depends only on the connection
    // number.
    const RawReply reply = script_(connection);
    // The request is recorded before any reply, so WaitForRequests can return while a Silent
    // connection is still held.
    Record(ReadRequest(fd));
    switch (reply.action) {
      case RawReply::Action::Answer:
        for (std::size_t sent = 0; sent < reply.bytes.size();) {
          // MSG_NOSIGNAL keeps a client that has already closed from raising SIGPIPE, and a failed
          // send ends the reply.
          const ssize_t n = send(fd, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
        close(fd);
        break;
      case RawReply::Action::Silent:
        heldConnections_.push_back(fd);
        break;
      case RawReply::Action::Reset: {
        // Lingering on with a zero time makes close send a reset instead of an orderly close.
        const linger abortive{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        close(fd);
        break;
      }
    }
  }
}

}  // namespace zv::test
