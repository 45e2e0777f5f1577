#pragma once
// Everything that asks the running editor to close from outside its window: SIGTERM and SIGINT
// (as the window system's close message would) and a close request on its socket. Each request
// runs the close action from the event loop, one at a time: a request that comes while a close
// is still in progress (a save, a save dialog) is dropped, so the close in hand finishes and
// its save is never cut short. The signals never end the process on their own once an object
// of this class exists.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zv {

class CloseRequests : public QObject {
 public:
  // Installs the handlers of SIGTERM and SIGINT. Only one object may exist at a time.
  explicit CloseRequests(std::function<void()> close, QObject* parent = nullptr);
  // Puts the default handlers back.
  ~CloseRequests() override;

  // Runs the close action now, unless a close is already in progress.
  void Request();

 private:
  void TakeSignals();

  std::function<void()> close_;
  QSocketNotifier* notifier_ = nullptr;
  bool closing_ = false;
};

}  // namespace zv
