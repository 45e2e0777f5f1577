/*
 * Converts between ANSI bytes and the document's UTF-16 text. Input is decoded through the code
 * page, "\r\n" and "\n" become U+2029, and the characters listed in kEscapes become their stored
 * values. Output reverses this: U+2029 is written as "\r\n" and stored values map back before
 * encoding.
 */
#include "editor/document_text.h"

#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr char16_t kBlockSeparator = 0x2029;

struct Escape {
  char16_t character;
  char16_t stored;
};
constexpr Escape kEscapes[] = {
    {u'\r', 0xDC0D}, {0x2028, 0xDC28}, {0x2029, 0xDC29}, {0xFDD0, 0xDC50}, {0xFDD1, 0xDC51},
};

char16_t Stored(char16_t c) {
  for (const Escape& e : kEscapes) {
    if (e.character == c) return e.stored;
  }
  return c;
}

char16_t Restored(char16_t c) {
  for (const Escape& e : kEscapes) {
    if (e.stored == c) return e.character;
  }
  return c;
}

}  // namespace

QString AnsiToDocumentText(const std::string& ansi) {
  std::u16string text = AnsiToUtf16(ansi);
  QString stored;
  stored.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // The "\r" of a "\r\n" pair is dropped, and the "\n" alone becomes one separator. A lone "\r"
    // is kept as 0xDC0D through Stored.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    stored.append(QChar(c == u'\n' ? kBlockSeparator : Stored(c)));
  }
  return stored;
}

std::string DocumentTextToAnsi(QStringView text) {
  std::u16string plain;
  plain.reserve(static_cast<std::size_t>(text.size()));
  for (QChar qc : text) {
    char16_t c = qc.unicode();
    if (c == kBlockSeparator) {
      plain += u"\r\n";
    } else {
      // Any of the five stored values maps back here, wherever it came from; other characters pass
      // unchanged.
      plain += Restored(c);
    }
  }
  return Utf16ToAnsi(plain);
}

}  // namespace zv
