/*
 * Turns SIGTERM and SIGINT into a call from the event loop. The handler writes a byte into a
 * non-blocking pipe, a QSocketNotifier on the pipe's read end calls TakeSignals, and TakeSignals
 * drains the pipe and calls Request once.
 */
#include "platform/instance/close_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>

namespace zv {
namespace {

// The pipe that carries a signal from its handler to the event loop.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);  // a full pipe already wakes the loop
  errno = savedErrno;
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace

CloseRequests::CloseRequests(std::function<void()> close, QObject* parent) : QObject(parent), close_(std::move(close)) {
  // When the pipe cannot be made, no handler is installed and both signals keep their default
  // action.
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CloseRequests::TakeSignals);
  SetHandler(OnSignal);
}

CloseRequests::~CloseRequests() {
  if (!notifier_) return;
  // The default handlers go back before the pipe is closed, so no handler writes into a closed
  // descriptor.
  SetHandler(SIG_DFL);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void CloseRequests::TakeSignals() {
  char bytes[64];
  // Draining until the pipe is empty turns several signals in a row into one close.
  while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  Request();
}

void CloseRequests::Request() {
  if (closing_) return;
  closing_ = true;
  close_();
  closing_ = false;
}

}  // namespace zv
