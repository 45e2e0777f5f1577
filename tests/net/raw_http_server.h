#pragma once
// An HTTP server on the loopback interface written on raw sockets, for the answers and faults
// that a server library would never produce: a body longer than announced, a connection reset,
// a server that accepts and never answers. It serves one connection at a time on a thread of
// its own and keeps the bytes of every request it received.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv::test {

struct RawReply {
  enum class Action {
    Answer,  // send `bytes`, then close the connection
    Silent,  // keep the connection open and say nothing until the server is destroyed
    Reset,   // close the connection with a reset
  };
  Action action = Action::Answer;
  std::string bytes;
};

// "HTTP/1.0 <status line>\r\n<headers>\r\n" followed by the body, each header a "Name: value\r\n".
std::string HttpAnswer(const std::string& statusLine, const std::string& headers, const std::string& body);

class RawHttpServer {
 public:
  // `script` chooses the reply to each connection, numbered from 0.
  explicit RawHttpServer(std::function<RawReply(int connection)> script);
  // The same reply to every connection.
  explicit RawHttpServer(RawReply reply);
  ~RawHttpServer();
  RawHttpServer(const RawHttpServer&) = delete;
  RawHttpServer& operator=(const RawHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/music.qx") const;

  // The bytes received on each connection so far: the request head and as much body as it
  // announced (or whatever came before the client closed).
  std::vector<std::string> Requests() const;
  // Blocks until `count` connections have been taken and their requests read.
  void WaitForRequests(std::size_t count) const;

 private:
  void Serve();
  std::string ReadRequest(int fd) const;
  void Record(std::string request);

  std::function<RawReply(int)> script_;
  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  int port_ = 0;
  std::vector<int> heldConnections_;
  mutable std::mutex mutex_;
  mutable std::condition_variable recorded_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace zv::test
