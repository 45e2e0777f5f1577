#pragma once
// Word tags of word-timed lines: after the tags of a line, a tag <mm:ss.xx> before each word and
// one after the last word, as in [00:12.34]<00:12.34>我<00:12.80>爱<00:13.10>你<00:13.60>.
// They are read as loosely as the tags of a line (see LeadingTimeTagLength); a "<" that does not
// start one is text. Scans step over whole characters of the ANSI text, so the bytes of a
// double-byte character never start or end a tag. Pure functions.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A part of a text: its first byte and its length in bytes.
struct TextSpan {
  std::size_t offset = 0;
  std::size_t length = 0;

  bool operator==(const TextSpan& other) const { return offset == other.offset && length == other.length; }
};

// The word tags of `text` from index `from` on (a character boundary), in order.
std::vector<TextSpan> FindWordTags(std::string_view text, std::size_t from = 0);

// True when the line holds a word tag after its leading tags.
bool HasWordTags(std::string_view line);

// Moves every word tag from index `from` on by the centiseconds and rewrites it in the written
// form <mm:ss.xx> (a result below zero is kept at <00:00.00>); tags that read without a fraction
// are left as they are. True when at least one tag was rewritten.
bool ShiftWordTags(std::string& text, std::size_t from, long long deltaCentiseconds);

// The line with every word tag after its leading tags taken out.
std::string StripWordTags(std::string_view line);

// Cuts a text without tags into words: a double-byte character (or four-byte one) is a word, and
// so is a run of ASCII letters and digits (an apostrophe between letters inside it, as in
// "don't"); spaces and punctuation, double-byte ones too, stay with the word before them, and
// those before the first word start it. The words cover the text without gaps; a text with no
// word is a single one, an empty text none.
std::vector<TextSpan> SplitWords(std::string_view text);

}  // namespace zv
