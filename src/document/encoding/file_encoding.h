#pragma once
// The encodings a lyric file may be written in. The editor works in the system's code page (GBK,
// held as its superset GB18030); a file in another encoding is converted on its way in and back
// on its way out, so the rest of the editor never sees the difference.
#include <optional>
#include <string_view>

namespace zv {

enum class FileEncoding {
  Gbk,      // the system's code page; no byte-order mark
  Utf8,     // UTF-8 without a mark
  Utf8Bom,  // UTF-8 behind the mark EF BB BF
  Utf16Le,  // UTF-16 little-endian behind the mark FF FE
  Utf16Be,  // UTF-16 big-endian behind the mark FE FF
};

inline constexpr FileEncoding kFileEncodings[] = {FileEncoding::Gbk, FileEncoding::Utf8, FileEncoding::Utf8Bom,
                                                  FileEncoding::Utf16Le, FileEncoding::Utf16Be};

// The name the user sees: "GBK", "UTF-8", "UTF-8 BOM", "UTF-16 LE", "UTF-16 BE".
const char* FileEncodingName(FileEncoding encoding);

// The encoding a command-line word names: gbk, utf-8, utf-8-bom, utf-16le or utf-16be, in any
// case, "utf8" for "utf-8" too; nothing for any other word.
std::optional<FileEncoding> FileEncodingFromWord(std::string_view word);

// The byte-order mark a file in this encoding starts with; empty for GBK and UTF-8.
std::string_view ByteOrderMark(FileEncoding encoding);

}  // namespace zv
