#pragma once
// A stop signal for work on another thread: an HTTP request in flight and the pauses between
// attempts end as soon as it is given, so the owner of that work can wait for its thread
// without waiting out a time-out.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zv {

class CancelToken {
 public:
  CancelToken() = default;
  CancelToken(const CancelToken&) = delete;
  CancelToken& operator=(const CancelToken&) = delete;

  // Gives the signal; callable from any thread, any number of times.
  void Cancel();
  bool Cancelled() const;

  // Waits for the duration; returns early, with true, when the signal is or gets given.
  bool WaitFor(std::chrono::milliseconds duration);

  // The request in flight registers how to wake it up while it waits on the network; false
  // (and nothing registered) when the signal has already been given.
  using Waker = void (*)(void* handle);
  bool Register(Waker waker, void* handle);
  void Unregister();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool cancelled_ = false;
  Waker waker_ = nullptr;
  void* handle_ = nullptr;
};

}  // namespace zv
