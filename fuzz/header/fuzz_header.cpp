// Header parsing on any bytes, and a written header line read back as the same value.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lyric/header.h"
#include "platform/codepage/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  zv::LyricHeader header;
  zv::ParseHeaderLine(line, header);

  zv::LyricHeader written;
  written.artist = line;
  std::string out;
  zv::WriteHeader([&out](const std::string& text) { out += text; }, written);
  if (line.empty() != out.empty()) std::abort();
  if (out.empty()) return 0;
  std::string headerLine = out.substr(0, out.size() - 2);
  // The value reads back whole when its own bytes hold no closing bracket and it does not end
  // in a lead byte that would pair with the bracket.
  if (zv::FindAnsiChar(headerLine, ']') == headerLine.size() - 1) {
    zv::LyricHeader read;
    if (!zv::ParseHeaderLine(headerLine, read) || read.artist != line) std::abort();
  }
  return 0;
}
