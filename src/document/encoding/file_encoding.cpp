/*
 * Translates FileEncoding values to and from their text forms: the name shown to the user, the
 * command-line word and the byte-order mark written before the content.
 */
#include "document/encoding/file_encoding.h"

#include <cctype>
#include <string>

namespace zv {

const char* FileEncodingName(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf8: return "UTF-8";
    case FileEncoding::Utf8Bom: return "UTF-8 BOM";
    case FileEncoding::Utf16Le: return "UTF-16 LE";
    case FileEncoding::Utf16Be: return "UTF-16 BE";
    // Gbk and any value outside the listed cases fall to the default, so the result is never null.
    default: return "GBK";
  }
}

std::optional<FileEncoding> FileEncodingFromWord(std::string_view word) {
  std::string lower;
  // Lower-cases byte by byte before comparing, so "UTF-16LE" or "Utf8" match; non-ASCII bytes stay
  // as they are and match nothing.
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "gbk") return FileEncoding::Gbk;
  if (lower == "utf-8" || lower == "utf8") return FileEncoding::Utf8;
  if (lower == "utf-8-bom") return FileEncoding::Utf8Bom;
  if (lower == "utf-16le") return FileEncoding::Utf16Le;
  if (lower == "utf-16be") return FileEncoding::Utf16Be;
  return std::nullopt;
}

std::string_view ByteOrderMark(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf8Bom: return "\xEF\xBB\xBF";
    case FileEncoding::Utf16Le: return "\xFF\xFE";
    case FileEncoding::Utf16Be: return "\xFE\xFF";
    // An empty view tells callers there is no mark to strip or to write.
    default: return {};
  }
}

}  // namespace zv
