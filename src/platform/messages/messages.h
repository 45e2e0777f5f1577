#pragma once
// The private window messages that the editor's parts exchange, with their Windows values,
// and the two ways of delivering them: send (a direct, synchronous call of the receiver's
// handler) and post (queued on the user-interface thread; safe from any thread).
#include <cstdint>

namespace zv {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

enum PrivateMessage : unsigned {
  WM_PLAYER_STATE = 0x804E,    // wParam: player state code
  WM_PLAYER_INFO = 0x82BC,     // wParam: 1 title, 2 artist, 3 album, 7 editor, 8 duration, 9 position
  WM_EDITOR_COMMAND = 0x8315,  // lParam: shortcut code 0..10
  WM_SLIDER_MOVED = 0x08D3,    // wParam: 1 dragging (sent), 0 released (posted); lParam: the slider
  WM_HOST_IMPORT = 0x8023,
  WM_UPLOAD_RESULT = 0x8214,   // wParam: 1 success, 0 failure
};

// A receiver of private messages. A target that is destroyed while a posted message for it is
// still queued simply never receives that message.
class MessageTarget {
 public:
  MessageTarget();
  virtual ~MessageTarget();
  MessageTarget(const MessageTarget&) = delete;
  MessageTarget& operator=(const MessageTarget&) = delete;

  virtual LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
};

// Calls the target's handler at once and returns its result; 0 when target is null.
LRESULT SendMessage(MessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam);

// Queues the message for the target on the user-interface thread (needs a running
// QCoreApplication); returns false when target is null.
bool PostMessage(MessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace zv
