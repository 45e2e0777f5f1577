// Any bytes taken into the editor's document text and back come out as they went in, with every
// line break as "\r\n"; the document text holds none of the characters that a document cannot
// keep inside a line; and text streamed in pieces, cut anywhere, is the text taken whole.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/document_text/document_text.h"
#include "lyric/line_decoder.h"

namespace {

std::string WithCrLf(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
    out += bytes[i];
  }
  return out;
}

bool CannotStayInALine(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2028 || c == 0xFDD0 || c == 0xFDD1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the size of the pieces; the rest is the text.
  const std::size_t piece = 1 + data[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::u16string text = zv::AnsiToDocumentText(bytes);
  if (zv::DocumentTextToAnsi(text) != WithCrLf(bytes)) std::abort();
  for (char16_t c : text) {
    if (CannotStayInALine(c)) std::abort();
  }

  zv::LineDecoder decoder;
  std::u16string decoded;
  for (std::size_t at = 0; at < bytes.size(); at += piece) decoder.Feed(bytes.substr(at, piece), decoded);
  decoder.Finish(decoded);
  std::u16string streamed;
  zv::AppendAsDocumentText(decoded, streamed);
  if (streamed != text) std::abort();
  return 0;
}
