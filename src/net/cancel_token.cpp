/*
 * One mutex guards the flag and the registered waker; Cancel sets the flag, calls the waker if one
 * is set and wakes every WaitFor.
 */
#include "net/cancel_token.h"

namespace zv {

void CancelToken::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  // The waker is called under the lock, so Unregister cannot clear the handle between this check
  // and the call.
  if (waker_) waker_(handle_);
  changed_.notify_all();
}

bool CancelToken::Cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

bool CancelToken::WaitFor(std::chrono::milliseconds duration) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, duration, [this] { return cancelled_; });
}

bool CancelToken::Register(Waker waker, void* handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (cancelled_) return false;
  waker_ = waker;
  handle_ = handle;
  return true;
}

void CancelToken::Unregister() {
  std::lock_guard<std::mutex> lock(mutex_);
  waker_ = nullptr;
  handle_ = nullptr;
}

}  // namespace zv
