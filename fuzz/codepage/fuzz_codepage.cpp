// Any bytes decode and encode back to the very same bytes, and scans land on whole characters.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/codepage/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (zv::Utf16ToAnsi(zv::AnsiToUtf16(bytes)) != bytes) std::abort();

  for (std::size_t i = 0; i < bytes.size(); i += zv::AnsiCharLength(bytes, i)) {
    std::size_t length = zv::AnsiCharLength(bytes, i);
    if ((length != 1 && length != 2 && length != 4) || i + length > bytes.size()) std::abort();
  }
  for (char c : {']', '|', ':'}) {
    std::size_t found = zv::FindAnsiChar(bytes, c);
    if (found != std::string::npos && bytes[found] != c) std::abort();
  }
  // Encoding arbitrary UTF-16 never fails; it gives "?" for what it cannot write.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  zv::Utf16ToAnsi(units);
  return 0;
}
