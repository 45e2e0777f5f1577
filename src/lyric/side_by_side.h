#pragma once
// Two pieces of work that touch nothing in common, done at once on two processors when they are
// large enough to be worth a thread.
#include <future>
#include <system_error>

namespace zv {

// Runs `first` here and `second` on a thread of its own when `worthAThread`, one after the other
// otherwise, or when no thread can be started. Returns once both are done; a failure thrown by
// either is thrown here (that of `first` when both fail).
template <typename First, typename Second>
void RunSideBySide(bool worthAThread, First&& first, Second&& second) {
  std::future<void> other;
  if (worthAThread) {
    try {
      other = std::async(std::launch::async, [&second] { second(); });
    } catch (const std::system_error&) {
      worthAThread = false;
    }
  }
  if (!worthAThread) {
    first();
    second();
    return;
  }
  try {
    first();
  } catch (...) {
    other.wait();
    throw;
  }
  other.get();
}

}  // namespace zv
