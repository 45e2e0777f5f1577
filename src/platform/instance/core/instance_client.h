#pragma once
// The sending side of the running editor's socket: one request per connection, answered by one
// byte. Only an editor of the same user is ever talked to (the peer's credentials are checked).
#include <string>

#include "platform/instance/core/instance_request.h"

namespace zv {

enum class RequestOutcome {
  NoEditor,  // nothing of this user listens on the socket
  NoAnswer,  // an editor took the connection but did not answer in time (or hung up)
  Answered,
};

struct RequestResult {
  RequestOutcome outcome = RequestOutcome::NoEditor;
  char answer = kAnswerNo;  // valid when answered
};

// Sends the request to the editor listening on `socketPath` and waits at most `timeoutMs` for
// its answer (the connection included); a negative time-out waits as long as the editor lives.
RequestResult SendInstanceRequest(const std::string& socketPath, RequestKind kind, const std::string& handoverText,
                                  int timeoutMs);

}  // namespace zv
