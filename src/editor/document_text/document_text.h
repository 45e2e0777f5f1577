#pragma once
// The text of the editor's QTextDocument and how it maps to the ANSI bytes of the LyricBuffer
// interface, one UTF-16 unit per position either way.
//
// The document holds each line as a block and a line break as the block separator U+2029.
// A few characters cannot stay inside a block as they are: QTextCursor turns "\r", U+2029,
// U+FDD0 and U+FDD1 into block breaks and U+2028 breaks the line on screen. The document keeps
// them as lone low surrogates U+DC0D, U+DC29, U+DC50, U+DC51 and U+DC28, which the code page
// never produces (its byte escapes are U+DC80-U+DCFF), and they map back on the way out. Only a
// lone low surrogate is such a stand-in: the low half of a pair (U+1F451 is D83D DC51) stays
// part of its character. NUL, every other lone surrogate and the rest of the BMP stay as they
// are.
#include <string>
#include <string_view>

namespace zv {

// "\r\n" and "\n" become line breaks; a lone "\r" stays a character of its line.
std::u16string AnsiToDocumentText(std::string_view ansi);
// Appends decoded text (LineDecoder: line breaks as u'\n') as document text.
void AppendAsDocumentText(std::u16string_view decoded, std::u16string& out);
// Writes decoded text as document text to `out`, which has room for as many units.
void WriteAsDocumentText(std::u16string_view decoded, char16_t* out);
// Line breaks become "\r\n".
std::string DocumentTextToAnsi(std::u16string_view text);

}  // namespace zv
