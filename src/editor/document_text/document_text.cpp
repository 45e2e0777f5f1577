#include "editor/document_text/document_text.h"

#include <cstring>

#include "editor/document_text/eight_units.h"
#include "lyric/line_decoder.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr char16_t kBlockSeparator = 0x2029;

struct StandIn {
  char16_t character;
  char16_t stored;
};
constexpr StandIn kStandIns[] = {
    {u'\r', 0xDC0D}, {0x2028, 0xDC28}, {0x2029, 0xDC29}, {0xFDD0, 0xDC50}, {0xFDD1, 0xDC51},
};

// Every character the document keeps otherwise (a line break or a stand-in) lies at or below
// "\r", at U+2028 or U+2029, or from U+FDD0 on; the rest, Chinese text among it, is copied as it is.
bool MayChange(char16_t c) { return c <= u'\r' || c == 0x2028 || c == 0x2029 || c >= 0xFDD0; }

// Whether none of the eight units at `at` may change, so that they are copied as they are.
bool EightUnchanged(const char16_t* at) {
  return NoneOfEightMarked(at, [](EightUnits units) {
    return (units <= std::uint16_t{u'\r'}) | ((units & 0xFFFE) == 0x2028) | (units >= 0xFDD0);
  });
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

char16_t Stored(char16_t c) {
  for (const StandIn& s : kStandIns) {
    if (s.character == c) return s.stored;
  }
  return c;
}

char16_t Restored(char16_t c) {
  for (const StandIn& s : kStandIns) {
    if (s.stored == c) return s.character;
  }
  return c;
}

// What the document keeps for a decoded unit.
char16_t AsStored(char16_t c) {
  if (!MayChange(c)) return c;
  return c == u'\n' ? kBlockSeparator : Stored(c);
}

}  // namespace

std::u16string AnsiToDocumentText(std::string_view ansi) {
  std::u16string stored;
  AppendAsDocumentText(DecodeLines(ansi), stored);
  return stored;
}

void AppendAsDocumentText(std::u16string_view decoded, std::u16string& out) {
  const std::size_t start = out.size();
  out.resize(start + decoded.size());
  WriteAsDocumentText(decoded, out.data() + start);
}

void WriteAsDocumentText(std::u16string_view decoded, char16_t* out) {
  std::size_t i = 0;
  for (; i + 8 <= decoded.size(); i += 8) {
    if (EightUnchanged(decoded.data() + i)) {
      std::memcpy(out + i, decoded.data() + i, 8 * sizeof(char16_t));
    } else {
      for (std::size_t k = i; k < i + 8; ++k) out[k] = AsStored(decoded[k]);
    }
  }
  for (; i < decoded.size(); ++i) out[i] = AsStored(decoded[i]);
}

std::string DocumentTextToAnsi(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      plain += c;
      plain += text[++i];
    } else if (c == kBlockSeparator) {
      plain += u"\r\n";
    } else {
      plain += Restored(c);
    }
  }
  return Utf16ToAnsi(plain);
}

}  // namespace zv
