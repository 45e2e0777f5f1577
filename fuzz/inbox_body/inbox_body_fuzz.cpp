// Arbitrary bytes as the body of an upload to the collection service: parsing never reads outside
// the body, a body it accepts yields a file name of at most 204 bytes with no "/" and no leading
// ".", and composing the parsed fields again gives back the very message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lyric_inbox/inbox_message.h"
#include "net/base64.h"
#include "net/upload_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<zv::ReceivedLyric> lyric = zv::ParseUploadBody(body);
  if (!lyric) return 0;
  const std::string name = zv::StoredFileName(*lyric);
  if (name.size() > 204 || name.find('/') != std::string::npos || name.front() == '.') __builtin_trap();
  const std::string again = zv::ComposeUploadMessage({lyric->artist, lyric->title, lyric->album}, lyric->lyric);
  if (again != zv::DecodeBase64(body)) __builtin_trap();
  return 0;
}
