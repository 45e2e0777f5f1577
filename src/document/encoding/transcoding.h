#pragma once
// Lyric files in any of the file encodings to and from the system's code page (GB18030, which
// holds every Unicode character, so nothing is lost on the way).
//
// Bytes that do not decode in the file's encoding (a broken UTF-8 sequence, an unpaired UTF-16
// surrogate, an odd last byte) are carried through: each becomes the private-use character
// U+10FE00 + byte in the code-page text, and is written back as that very byte. A file that is
// read and written in the same encoding therefore comes back byte for byte. Characters that the
// code page cannot give back as themselves (those 256 private-use characters, and a few others
// of the private-use area that it maps onto standard ones) are carried the same way, byte by byte.
#include <string>
#include <string_view>

#include "document/encoding/file_encoding.h"

namespace zv {

// The text of a file in `encoding`, in the system's code page; its byte-order mark, when there
// is one, is dropped. GBK bytes are the text as they are.
std::string FileBytesToAnsi(std::string_view bytes, FileEncoding encoding);

// The bytes of a file in `encoding` holding `ansi`, behind the encoding's byte-order mark. Bytes
// that do not decode in the code page, and carried-through bytes, are written as they are.
std::string AnsiToFileBytes(std::string_view ansi, FileEncoding encoding);

// A file in `from` rewritten in `to`, with no other change of its bytes; unchanged when the
// two are the same.
std::string TranscodeFile(std::string_view bytes, FileEncoding from, FileEncoding to);

// What a lyric file holds, whatever it is written in, in the system's code page (GBK): the
// content that leaves the editor for others, such as an upload.
std::string LyricFileContentAsGbk(std::string_view fileBytes);

}  // namespace zv
