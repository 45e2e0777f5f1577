#pragma once
// Two pieces of work that touch nothing in common, done at once on two processors when they are
// large enough to be worth a thread.
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace zv {

// Runs `first` here and offers `second` to a thread of its own when `worthAThread`; runs them one
// after the other otherwise, or when no thread can be started. The second processor may be slow
// to take the thread up (a virtual machine's may be asleep for milliseconds): `second` goes to
// whichever comes to it first, so that waiting for the thread never costs more than doing it here.
// Returns once both are done; a failure thrown by either is thrown here (that of `first` when
// both fail).
template <typename First, typename Second>
void RunSideBySide(bool worthAThread, First&& first, Second&& second) {
  if (worthAThread) {
    // Kept by the thread too, which may begin only once this call is over: it then finds the
    // work taken and touches nothing else.
    struct Offer {
      std::atomic<bool> taken{false};
      std::promise<void> done;
    };
    const auto offer = std::make_shared<Offer>();
    std::future<void> done = offer->done.get_future();
    bool started = true;
    try {
      std::thread([offer, &second] {
        if (offer->taken.exchange(true)) return;
        try {
          second();
          offer->done.set_value();
        } catch (...) {
          offer->done.set_exception(std::current_exception());
        }
      }).detach();
    } catch (const std::system_error&) {
      started = false;
    }
    if (started) {
      try {
        first();
      } catch (...) {
        if (offer->taken.exchange(true)) done.wait();
        throw;
      }
      if (!offer->taken.exchange(true)) {
        second();
        return;
      }
      done.get();
      return;
    }
  }
  first();
  second();
}

}  // namespace zv
