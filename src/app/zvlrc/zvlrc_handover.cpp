/*
 * Hands a song and lyric pair to the editor already running for this user over its instance
 * socket, and turns each outcome into a message and an exit status.
 */
#include "app/zvlrc/zvlrc_handover.h"

#include "mainwnd/logic/host_handover.h"
#include "platform/instance/core/instance_address.h"
#include "platform/instance/core/instance_client.h"

namespace zv {
namespace {

// The same limit is passed to SendInstanceRequest and printed in the no-answer message, so the two
// always agree.
constexpr int kHandoverTimeoutMs = 500;

}  // namespace

int RunHandover(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
  if (arguments.size() != 2) {
    std::fputs("zvlrc: handover needs a song and a lyric file (zvlrc handover SONG LYRIC)\n", err);
    return 2;
  }
  const std::string text = HandoverText(arguments[0], arguments[1]);
  // When HandoverNeedsSending rejects the text, nothing is sent and the status is still 0.
  if (!HandoverNeedsSending(text)) {
    std::fputs("nothing to hand over\n", out);
    return 0;
  }
  const std::string socketPath = OwnInstanceSocketPath();
  const RequestResult result = SendInstanceRequest(socketPath, RequestKind::Handover, text, kHandoverTimeoutMs);
  switch (result.outcome) {
    case RequestOutcome::NoEditor:
      std::fprintf(err, "zvlrc: no editor of this user is running (nothing listens on %s)\n", socketPath.c_str());
      return 1;
    case RequestOutcome::NoAnswer:
      std::fprintf(err, "zvlrc: the editor did not answer within %d ms\n", kHandoverTimeoutMs);
      return 1;
    case RequestOutcome::Answered:
      break;
  }
  // Any answer other than kAnswerYes is reported as ignored, yet the status stays 0 because the
  // editor did answer.
  std::fputs(result.answer == kAnswerYes ? "handed over: the editor asks whether to import the pair\n"
                                         : "ignored: no song given, or the editor works on this pair already\n",
             out);
  return 0;
}

}  // namespace zv
