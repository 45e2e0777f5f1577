/*
 * Converts lyric file bytes to and from the system code page by way of UTF-16. Reading decodes
 * UTF-8 or UTF-16 into UTF-16 and then converts that to the code page; GBK passes through
 * untouched. While decoding, each byte that does not decode, or whose character the code page
 * would not give back as itself, becomes a carried-byte code point. Writing widens the code page
 * back to UTF-16 and feeds FileWriter, which writes characters in the target encoding and carried
 * bytes as raw bytes. TranscodeFile chains the two directions, and LyricFileContentAsGbk puts
 * detection in front.
 */
#include "document/encoding/transcoding.h"

#include "document/encoding/encoding_detection.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// Lies outside the Basic Multilingual Plane, so each carried byte takes a surrogate pair in
// UTF-16; byte 0xC3, for example, is U+10FEC3.
constexpr char32_t kCarriedByteBase = 0x10FE00;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kCodePageByteFirst = 0xDC80;  // AnsiToUtf16's escapes of undecodable bytes
constexpr char16_t kCodePageByteLast = 0xDCFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
// Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
char32_t CodePointOfPair(char32_t high, char32_t low) { return 0x10000 + ((high - kHighSurrogate) << 10) + (low - kLowSurrogate); }
bool IsAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void AppendCodePoint(char32_t codePoint, std::u16string& out) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
  } else {
    // Example: U+10FEC3 minus 0x10000 is 0xFFEC3; its top ten bits, 0x3FF, give DBFF, and its low
    // ten bits, 0x2C3, give DEC3.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(kHighSurrogate + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(kLowSurrogate + (codePoint & 0x3FF)));
  }
}

void AppendCarriedByte(char byte, std::u16string& out) {
  AppendCodePoint(kCarriedByteBase + static_cast<unsigned char>(byte), out);
}

void AppendCarriedBytes(std::string_view bytes, std::u16string& out) {
  for (char byte : bytes) AppendCarriedByte(byte, out);
}

// Covers the 256 code points U+10FE00 to U+10FEFF, one for each byte value.
bool IsCarriedByte(char32_t codePoint) { return codePoint >= kCarriedByteBase && codePoint <= kCarriedByteBase + 0xFF; }

// Whether the character goes into the code page and comes back as itself. All do but the
// carried-byte range and a few private-use characters of the Basic Multilingual Plane, which
// the code page maps onto other characters; those are carried byte by byte.
bool CodePageHolds(char32_t codePoint) {
  if (IsCarriedByte(codePoint)) return false;
  // Outside the private-use block E000–F8FF a round trip is taken for granted; inside it, every
  // call converts the character both ways to check.
  if (codePoint < 0xE000 || codePoint > 0xF8FF) return true;
  const std::u16string character(1, static_cast<char16_t>(codePoint));
  return AnsiToUtf16(Utf16ToAnsi(character)) == character;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t codePoint = 0;
    std::size_t length = Utf8SequenceAt(bytes, i, codePoint);
    // A byte that starts no well-formed sequence is carried alone and decoding resumes at the next
    // byte, so one bad lead byte does not swallow the bytes after it.
    if (length == 0) {
      AppendCarriedByte(bytes[i++], text);
      continue;
    }
    // The sequence's original bytes are carried, not its code point, so writing back reproduces
    // exactly those bytes.
    if (!CodePageHolds(codePoint))
      AppendCarriedBytes(bytes.substr(i, length), text);
    else
      AppendCodePoint(codePoint, text);
    i += length;
  }
  return text;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  auto unitAt = [&](std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[k])); };
    // Builds each unit from two bytes in the order the endianness gives; bytes 3D D8 read
    // little-endian as D83D.
    return bigEndian ? static_cast<char16_t>(byte(i) << 8 | byte(i + 1))
                     : static_cast<char16_t>(byte(i + 1) << 8 | byte(i));
  };
  std::u16string text;
  text.reserve(bytes.size() / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char16_t unit = unitAt(i);
    // A high surrogate counts as a pair only when a whole second unit follows and is a low
    // surrogate; this i += 2 plus the loop's step skips both units.
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      char32_t codePoint = CodePointOfPair(unit, unitAt(i + 2));
      if (!CodePageHolds(codePoint))
        AppendCarriedBytes(bytes.substr(i, 4), text);
      else
        AppendCodePoint(codePoint, text);
      i += 2;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || !CodePageHolds(unit)) {
      AppendCarriedBytes(bytes.substr(i, 2), text);
    } else {
      text.push_back(unit);
    }
  }
  // An odd last byte, left over when the loop stops, is carried alone.
  if (i < bytes.size()) AppendCarriedByte(bytes[i], text);
  return text;
}

// Writes characters and carried bytes in one file encoding.
class FileWriter {
 public:
  // bytes_ starts with the mark, so Finish's result always begins with it (an empty mark for GBK
  // and UTF-8).
  explicit FileWriter(FileEncoding encoding) : encoding_(encoding), bytes_(ByteOrderMark(encoding)) {}

  void Character(char32_t codePoint) {
    switch (encoding_) {
      case FileEncoding::Gbk:
        // GBK characters are gathered and converted in one Utf16ToAnsi call when a raw byte
        // arrives or Finish runs, so a surrogate pair always reaches the conversion whole.
        AppendCodePoint(codePoint, pendingCodePage_);
        break;
      case FileEncoding::Utf16Le:
      case FileEncoding::Utf16Be: {
        std::u16string units;
        AppendCodePoint(codePoint, units);
        for (char16_t unit : units) Utf16Unit(unit);
        break;
      }
      default:
        Utf8(codePoint);
    }
  }

  void Byte(char byte) {
    // Pending characters are flushed first so the raw byte lands after them and the original order
    // is kept.
    FlushCodePage();
    bytes_ += byte;
  }

  std::string Finish() {
    FlushCodePage();
    return std::move(bytes_);
  }

 private:
  void Utf16Unit(char16_t unit) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xFF);
    if (encoding_ == FileEncoding::Utf16Be) {
      bytes_ += high;
      bytes_ += low;
    } else {
      bytes_ += low;
      bytes_ += high;
    }
  }

  // Example: U+00E9 gives C3 A9, that is 0xC0 | 0x03 and then 0x80 | 0x29.
  void Utf8(char32_t codePoint) {
    if (codePoint < 0x80) {
      bytes_ += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
      bytes_ += static_cast<char>(0xC0 | (codePoint >> 6));
      bytes_ += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
      bytes_ += static_cast<char>(0xE0 | (codePoint >> 12));
      bytes_ += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
      bytes_ += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
      bytes_ += static_cast<char>(0xF0 | (codePoint >> 18));
      bytes_ += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
      bytes_ += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
      bytes_ += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
  }

  void FlushCodePage() {
    if (pendingCodePage_.empty()) return;
    bytes_ += Utf16ToAnsi(pendingCodePage_);
    pendingCodePage_.clear();
  }

  FileEncoding encoding_;
  std::string bytes_;
  std::u16string pendingCodePage_;  // GBK: characters gathered for one conversion
};

}  // namespace

std::string FileBytesToAnsi(std::string_view bytes, FileEncoding encoding) {
  std::string_view mark = ByteOrderMark(encoding);
  // The mark is dropped only when it is present; a UTF-16 file without one is decoded from its
  // first byte.
  if (!mark.empty() && bytes.substr(0, mark.size()) == mark) bytes.remove_prefix(mark.size());
  switch (encoding) {
    case FileEncoding::Gbk:
      return std::string(bytes);
    case FileEncoding::Utf16Le:
    case FileEncoding::Utf16Be:
      return Utf16ToAnsi(DecodeUtf16(bytes, encoding == FileEncoding::Utf16Be));
    default:
      // Pure ASCII reads the same in UTF-8 and in the code page, so both conversions are skipped
      // for it.
      return IsAscii(bytes) ? std::string(bytes) : Utf16ToAnsi(DecodeUtf8(bytes));
  }
}

std::string AnsiToFileBytes(std::string_view ansi, FileEncoding encoding) {
  // The code page is widened to UTF-16 first; each unit or surrogate pair then chooses the writer
  // call.
  const std::u16string text = AnsiToUtf16(std::string(ansi));
  FileWriter writer(encoding);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      char32_t codePoint = CodePointOfPair(unit, text[++i]);
      // A pair that decodes to a carried byte is written back as that raw byte, which undoes the
      // decoders; U+10FEC3 gives byte 0xC3.
      if (IsCarriedByte(codePoint))
        writer.Byte(static_cast<char>(codePoint - kCarriedByteBase));
      else
        writer.Character(codePoint);
    } else if (unit >= kCodePageByteFirst && unit <= kCodePageByteLast) {
      // A single unit DC80–DCFF stands for a code-page byte 80–FF that did not decode; subtracting
      // DC00 gives that byte back.
      writer.Byte(static_cast<char>(unit - kLowSurrogate));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      writer.Character('?');  // the code page never decodes to another lone surrogate
    } else {
      writer.Character(unit);
    }
  }
  return writer.Finish();
}

std::string TranscodeFile(std::string_view bytes, FileEncoding from, FileEncoding to) {
  // Equal encodings return the bytes as they are, with no round trip through the code page.
  if (from == to) return std::string(bytes);
  return AnsiToFileBytes(FileBytesToAnsi(bytes, from), to);
}

std::string LyricFileContentAsGbk(std::string_view fileBytes) {
  return TranscodeFile(fileBytes, DetectFileEncoding(fileBytes), FileEncoding::Gbk);
}

}  // namespace zv
