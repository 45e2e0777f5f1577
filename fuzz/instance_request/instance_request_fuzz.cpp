// A request on the running editor's socket, as any local program of the user may send it: the
// first byte sets the size of the pieces the bytes arrive in; the hand-over text it carries is
// then read as the song/lyric pair.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "mainwnd/logic/host_handover.h"
#include "platform/instance/core/instance_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] % 16 + 1;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  zv::RequestReader reader;
  for (std::size_t at = 0; at < length; at += piece) reader.Feed(bytes + at, std::min(piece, length - at));
  if (reader.CurrentStatus() != zv::RequestReader::Status::Complete) return 0;
  const std::string& text = reader.HandoverText();
  if (text.size() + 2 > zv::kMaxRequestBytes || text.find('\0') != std::string::npos) __builtin_trap();
  if (const auto pair = zv::ParseHandoverPayload(text)) {
    if (pair->song.empty() || pair->song.size() + pair->lyric.size() + 1 != text.size()) __builtin_trap();
  }
  return 0;
}
