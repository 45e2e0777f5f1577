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

// Plain ANSI text is made only of ASCII bytes and known pairs: two-byte codes that decode to one
// UTF-16 unit which encodes back to the same two bytes. It decodes unit for unit, encodes back
// exactly, and its bytes can be cut and joined at character boundaries just as the decoded text
// can, so it can be kept, measured and edited as bytes. Nearly every lyric line is plain.
constexpr std::size_t kNotPlainAnsi = std::string_view::npos;
// The UTF-16 length of plain ANSI text, or kNotPlainAnsi when it holds anything else.
std::size_t PlainAnsiLength(std::string_view ansi);
// The byte offset of UTF-16 position `units` in plain ANSI text (its end when beyond it).
std::size_t PlainAnsiOffset(std::string_view plain, std::size_t units);
// Appends the plain ANSI bytes of the text and returns true when it has such bytes (every unit is
// ASCII or the character of a known pair); otherwise leaves `out` as it was and returns false.
bool AppendUtf16AsPlainAnsi(std::u16string_view text, std::string& out);

// Length in bytes of the character that starts at ansi[i]: 2 for a lead byte followed by a trail
// byte, 4 for a four-byte GB18030 sequence, 1 otherwise (also at the end of the text). Scans for
// ']', '|' or ':' step by this, so the trail byte of a double-byte character never matches.
std::size_t AnsiCharLength(std::string_view ansi, std::size_t i);

// Index of the first byte `c` that is a whole character at or after `from`, or npos.
std::size_t FindAnsiChar(std::string_view ansi, char c, std::size_t from = 0);

}  // namespace zv
