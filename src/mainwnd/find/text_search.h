#pragma once
// Matching a search text in UTF-16 text with the find options: exact or case-blind comparison,
// whole words, and the direction that decides which match of a range is the one found.
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

// Whether two texts are equal under the options (FR_MATCHCASE: exactly; else case-blind).
bool TextMatches(const std::u16string& text, const std::u16string& what, unsigned options);

// The occurrence of `what` that lies wholly inside text[range.cpMin, range.cpMax): the first
// one with FR_DOWN, the last one without. With FR_WHOLEWORD an occurrence counts only when no
// word character touches it on either side. {-1, -1} when there is none; an empty `what` is
// never found (it would match everywhere and find nothing the user could see).
CharRange FindInText(const std::u16string& text, CharRange range, const std::u16string& what,
                     unsigned options);

}  // namespace zv
