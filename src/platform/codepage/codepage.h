#pragma once
// The ANSI code page of the editor (GBK, read and written as its superset GB18030) and its
// conversion to and from UTF-16 for the user interface.
//
// Decoding never loses a byte: a byte that does not start a valid GB18030 sequence is mapped to
// the lone low surrogate U+DC00 + byte (as Python's "surrogateescape" does), and encoding maps
// such a code unit back to the very byte. So text that is opened and saved unedited comes back
// byte for byte, whatever it held. Any other character that cannot be encoded (an unpaired
// surrogate below U+DC80 or above U+DCFF) is written as "?".
#include <string>
#include <string_view>

namespace zv {

std::u16string AnsiToUtf16(const std::string& ansi);
// The same appended to `out`, without a string of its own: a reader decodes line after line.
void AppendAnsiAsUtf16(std::string_view ansi, std::u16string& out);
std::string Utf16ToAnsi(const std::u16string& text);
// The same appended to `out`: a writer encodes line after line.
void AppendUtf16AsAnsi(std::u16string_view text, std::string& out);

// Length in bytes of the character that starts at ansi[i]: 2 for a lead byte followed by a trail
// byte, 4 for a four-byte GB18030 sequence, 1 otherwise (also at the end of the text). Scans for
// ']', '|' or ':' step by this, so the trail byte of a double-byte character never matches.
std::size_t AnsiCharLength(std::string_view ansi, std::size_t i);

// Index of the first byte `c` that is a whole character at or after `from`, or npos.
std::size_t FindAnsiChar(std::string_view ansi, char c, std::size_t from = 0);

}  // namespace zv
