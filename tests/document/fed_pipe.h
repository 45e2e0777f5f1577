#pragma once
// A pipe that a thread of its own fills with the given bytes, as a shell fills a process
// substitution. The reader may stop early: the writer then ends with EPIPE (SIGPIPE is blocked
// in the writing thread) once the read end is closed at the end of the scope.
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

namespace zv::test {

class FedPipe {
 public:
  explicit FedPipe(std::string bytes) {
    if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
    writer_ = std::thread([this, bytes = std::move(bytes)] {
      sigset_t pipeSignal;
      sigemptyset(&pipeSignal);
      sigaddset(&pipeSignal, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
      for (std::size_t at = 0; at < bytes.size();) {
        ssize_t written = write(ends_[1], bytes.data() + at, bytes.size() - at);
        if (written <= 0) break;
        at += static_cast<std::size_t>(written);
      }
      close(ends_[1]);
    });
  }
  ~FedPipe() {
    close(ends_[0]);
    writer_.join();
  }
  FedPipe(const FedPipe&) = delete;
  FedPipe& operator=(const FedPipe&) = delete;

  // A name of the read end, as bash gives a process substitution.
  std::string Path() const { return "/dev/fd/" + std::to_string(ends_[0]); }

 private:
  int ends_[2] = {-1, -1};
  std::thread writer_;
};

}  // namespace zv::test
