#pragma once
// The requests that a second start of the editor (or the host player's stand-in) sends to the
// running editor over its local socket, and the bounded reading of them on the running side.
//
// A request is one kind byte, followed for a hand-over by the NUL-terminated ANSI text
// "song|lyric", and for an open request by the NUL-terminated path of the file to open. The
// running editor answers every request with one byte.
#include <cstddef>
#include <string>

namespace zv {

enum class RequestKind : char {
  Front = 'F',     // bring the window to the front
  Handover = 'H',  // a song/lyric pair follows, ended by NUL
  Close = 'Q',     // close the window as its close button does (in host mode it saves)
  Open = 'O',      // a lyric or song path follows, ended by NUL: open it as one given at start
};

// The answers: a hand-over that led to the import question, and anything else.
inline constexpr char kAnswerYes = '1';
inline constexpr char kAnswerNo = '0';

// No hand-over text comes near this (a pair of paths is a few KB at most); anything longer is
// refused unread.
inline constexpr std::size_t kMaxRequestBytes = 64 * 1024;

std::string EncodeRequest(RequestKind kind, const std::string& handoverText = std::string());

// Takes the bytes of one request as they arrive, in pieces of any size.
class RequestReader {
 public:
  enum class Status { NeedMore, Complete, Refused };

  // Adds bytes; once the request is complete or refused, further bytes change nothing.
  Status Feed(const char* data, std::size_t size);
  Status CurrentStatus() const { return status_; }
  // Valid once complete.
  RequestKind Kind() const { return kind_; }
  // The hand-over text or the path to open, with its ending NUL taken off; empty for the other
  // kinds.
  const std::string& HandoverText() const { return text_; }

 private:
  Status status_ = Status::NeedMore;
  bool haveKind_ = false;
  RequestKind kind_ = RequestKind::Front;
  std::string text_;
};

}  // namespace zv
