/*
 * Delivers messages to MessageTarget objects either by a direct call or by a Qt event posted to a
 * single pump object on the application's main thread. Each target adds itself to a mutex-guarded
 * set in its constructor and removes itself in its destructor. The pump checks that set when the
 * event arrives, so a message queued for a target destroyed since then is dropped.
 */
#include "platform/messages/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <mutex>
#include <unordered_set>

namespace zv {
namespace {

// Targets alive right now; a posted message is delivered only while its target is here.
std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}
std::unordered_set<MessageTarget*>& LiveTargets() {
  static std::unordered_set<MessageTarget*> targets;
  return targets;
}

bool IsAlive(MessageTarget* target) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  return LiveTargets().count(target) != 0;
}

// registerEventType hands out a type id that neither Qt nor any other registration uses, so the
// pump can tell its own events apart.
const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessage : public QEvent {
 public:
  PostedMessage(MessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam)
      : QEvent(kPostedMessageEvent), target(target), message(message), wParam(wParam), lParam(lParam) {}
  MessageTarget* target;
  unsigned message;
  WPARAM wParam;
  LPARAM lParam;
};

// Lives on the user-interface thread and hands each posted message to its target.
class MessagePump : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != kPostedMessageEvent) return QObject::event(e);
    auto* posted = static_cast<PostedMessage*>(e);
    if (IsAlive(posted->target)) posted->target->OnMessage(posted->message, posted->wParam, posted->lParam);
    return true;
  }
};

MessagePump* Pump() {
  static MessagePump* pump = [] {
    auto* p = new MessagePump;
    // The pump is created on the first post, which may come from any thread. It is moved here so
    // that its events are handled by the main thread's event loop.
    p->moveToThread(QCoreApplication::instance()->thread());
    return p;
  }();
  return pump;
}

}  // namespace

MessageTarget::MessageTarget() {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  LiveTargets().insert(this);
}

MessageTarget::~MessageTarget() {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  LiveTargets().erase(this);
}

LRESULT SendMessage(MessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam) {
  return target ? target->OnMessage(message, wParam, lParam) : 0;
}

bool PostMessage(MessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam) {
  if (!target || !QCoreApplication::instance()) return false;
  QCoreApplication::postEvent(Pump(), new PostedMessage(target, message, wParam, lParam));
  return true;
}

}  // namespace zv
