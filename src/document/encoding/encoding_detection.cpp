#include "document/encoding/encoding_detection.h"

namespace zv {
namespace {

constexpr unsigned char kLowestHanziTrail = 0xA1;  // GB2312 characters have trail bytes A1–FE

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// What the UTF-8 reading of the bytes found.
struct Utf8Reading {
  bool valid = true;
  std::size_t multiByte = 0;        // sequences of two bytes or more
  bool longerThanTwo = false;       // a sequence of three or four bytes
  bool everyPairIsHanzi = true;     // every two-byte sequence also reads as a GB2312 character
  bool everyPairHasNeighbour = true;  // every two-byte sequence touches another multi-byte one
};

Utf8Reading ReadAsUtf8(std::string_view bytes) {
  Utf8Reading reading;
  std::size_t previousEnd = std::string_view::npos;  // end of the last multi-byte sequence
  bool previousAlone = false;                        // it had no multi-byte neighbour before it
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t codePoint = 0;
    std::size_t length = Utf8SequenceAt(bytes, i, codePoint);
    if (length == 0) {
      reading.valid = false;
      return reading;
    }
    if (length > 1) {
      ++reading.multiByte;
      reading.longerThanTwo = reading.longerThanTwo || length > 2;
      if (length == 2 && static_cast<unsigned char>(bytes[i + 1]) < kLowestHanziTrail) reading.everyPairIsHanzi = false;
      bool touchesPrevious = previousEnd == i;
      if (previousAlone && !touchesPrevious) reading.everyPairHasNeighbour = false;
      previousAlone = !touchesPrevious;
      previousEnd = i + length;
    }
    i += length;
  }
  if (previousAlone) reading.everyPairHasNeighbour = false;
  return reading;
}

}  // namespace

std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i, char32_t& codePoint) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = at(i);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length;
  unsigned char low = 0x80;   // the range of the byte after the lead, which rules out overlong
  unsigned char high = 0xBF;  // forms, surrogates and values above U+10FFFF
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() - i < length) return 0;
  if (at(i + 1) < low || at(i + 1) > high) return 0;
  char32_t value = lead & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (at(i + k) & 0x3F);
  }
  codePoint = value;
  return length;
}

FileEncoding DetectFileEncoding(std::string_view bytes) {
  if (StartsWith(bytes, ByteOrderMark(FileEncoding::Utf8Bom))) return FileEncoding::Utf8Bom;
  if (StartsWith(bytes, ByteOrderMark(FileEncoding::Utf16Le))) return FileEncoding::Utf16Le;
  if (StartsWith(bytes, ByteOrderMark(FileEncoding::Utf16Be))) return FileEncoding::Utf16Be;
  const Utf8Reading reading = ReadAsUtf8(bytes);
  if (!reading.valid || reading.multiByte == 0) return FileEncoding::Gbk;
  if (reading.longerThanTwo) return FileEncoding::Utf8;
  return reading.everyPairIsHanzi && reading.everyPairHasNeighbour ? FileEncoding::Gbk : FileEncoding::Utf8;
}

FileEncoding EncodingToRead(std::string_view bytes, std::optional<FileEncoding> named) {
  if (!named) return DetectFileEncoding(bytes);
  if (*named != FileEncoding::Utf8 && *named != FileEncoding::Utf8Bom) return *named;
  return StartsWith(bytes, ByteOrderMark(FileEncoding::Utf8Bom)) ? FileEncoding::Utf8Bom : FileEncoding::Utf8;
}

}  // namespace zv
