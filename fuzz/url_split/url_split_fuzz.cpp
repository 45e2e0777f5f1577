// Arbitrary bytes as a URL: splitting never reads outside the text, every part stays within
// 1023 bytes, the port is never negative, and a path always starts with "/".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/url_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zv::UrlParts parts = zv::SplitUrl(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parts.scheme.size() > 1023 || parts.host.size() > 1023 || parts.path.size() > 1023) __builtin_trap();
  if (parts.port < 0) __builtin_trap();
  if (!parts.path.empty() && parts.path.front() != '/') __builtin_trap();
  return 0;
}
