/*
 * Turns a request into bytes and reads one back from pieces of any size. The kind comes from the
 * first byte seen, and for Handover and Open the text follows up to the first NUL. Unknown kinds
 * are refused, and so is text that would push the whole request past kMaxRequestBytes.
 */
#include "platform/instance/core/instance_request.h"

#include <cstring>

namespace zv {

namespace {

bool CarriesText(RequestKind kind) { return kind == RequestKind::Handover || kind == RequestKind::Open; }

}  // namespace

std::string EncodeRequest(RequestKind kind, const std::string& handoverText) {
  std::string bytes(1, static_cast<char>(kind));
  if (CarriesText(kind)) {
    bytes += handoverText;
    bytes += '\0';
  }
  return bytes;
}

RequestReader::Status RequestReader::Feed(const char* data, std::size_t size) {
  if (status_ != Status::NeedMore || size == 0) return status_;
  if (!haveKind_) {
    const char kind = data[0];
    ++data;
    --size;
    haveKind_ = true;
    if (kind != static_cast<char>(RequestKind::Front) && kind != static_cast<char>(RequestKind::Handover) &&
        kind != static_cast<char>(RequestKind::Close) && kind != static_cast<char>(RequestKind::Open))
      return status_ = Status::Refused;
    kind_ = static_cast<RequestKind>(kind);
    if (!CarriesText(kind_)) return status_ = Status::Complete;
  }
  const void* end = std::memchr(data, '\0', size);
  // Example: the pieces "Hab" and then "c\0x" leave the text at "ab" and then at "abc" with
  // Complete. The byte after the NUL is never read.
  const std::size_t taken = end ? static_cast<std::size_t>(static_cast<const char*>(end) - data) : size;
  if (text_.size() + taken + 2 > kMaxRequestBytes) return status_ = Status::Refused;  // kind byte + NUL
  text_.append(data, taken);
  if (end) status_ = Status::Complete;
  return status_;
}

}  // namespace zv
