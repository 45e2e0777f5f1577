#pragma once
// Which encoding a lyric file is written in, told from its bytes.
//
// In this order: a UTF-8 byte-order mark gives UTF-8 with the mark; a UTF-16 mark gives UTF-16 of
// that byte order; bytes that are valid UTF-8 and hold at least one multi-byte sequence give
// UTF-8 without a mark; anything else is GBK, the system's code page (an empty file and one of
// only ASCII bytes too: both read the same either way).
//
// GBK Chinese text is valid UTF-8 only by chance, and only when every character of it has a
// lead byte C2–DF and a trail byte A1–BF, which then read as two-byte UTF-8 sequences
// (characters below U+0800). Such text stays GBK when every one of its sequences stands next to
// another, as Chinese characters do in words; a two-byte sequence that stands alone, a trail
// byte below A1 or a longer sequence is taken for real UTF-8 (an accented letter in a Latin
// word, Cyrillic, Greek, any CJK character in UTF-8). What cannot be told: a GBK text whose
// only Chinese is a single such character is read as UTF-8, and a very short UTF-8 text whose
// letters all have that form and come in pairs (the Russian "да", the Portuguese "ção") is
// read as GBK.
#include <cstddef>
#include <optional>
#include <string_view>

#include "document/encoding/file_encoding.h"

namespace zv {

FileEncoding DetectFileEncoding(std::string_view bytes);

// The encoding to read a file in: the one detected, or the one the user names, except that for
// UTF-8 the file's own mark decides whether it is UTF-8 with or without the mark.
FileEncoding EncodingToRead(std::string_view bytes, std::optional<FileEncoding> named);

// The length of the well-formed UTF-8 sequence that starts at bytes[i] (1 to 4) and the code
// point it holds; 0 when none starts there (a stray continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF, or a sequence cut short).
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i, char32_t& codePoint);

}  // namespace zv
