#include "mainwnd/find/text_search.h"

#include <algorithm>

#include "mainwnd/find/find_options.h"

namespace zv {

namespace {

// Case folding for the scripts that have case and turn up in lyrics: Latin (with Latin-1
// letters), full-width Latin as Chinese text uses it, Greek and Cyrillic.
char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x391 && c <= 0x3A9) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
  return c;
}

// Characters that make up words: letters and digits of the cased scripts above, and '_'.
// Chinese characters are words of their own, so they never join a neighbour into a word.
bool IsWordChar(char16_t c) {
  char16_t f = Fold(c);
  return (f >= u'a' && f <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         (f >= 0xE0 && f <= 0xFE && f != 0xF7) || (f >= 0x3B1 && f <= 0x3C9) ||
         (f >= 0x430 && f <= 0x45F) || (f >= 0xFF41 && f <= 0xFF5A) || (c >= 0xFF10 && c <= 0xFF19);
}

bool EqualAt(const std::u16string& text, std::size_t at, const std::u16string& what, bool matchCase) {
  for (std::size_t i = 0; i < what.size(); ++i) {
    char16_t a = text[at + i], b = what[i];
    if (a != b && (matchCase || Fold(a) != Fold(b))) return false;
  }
  return true;
}

bool IsWholeWord(const std::u16string& text, std::size_t at, std::size_t length) {
  std::size_t end = at + length;
  if (at > 0 && IsWordChar(text[at - 1]) && IsWordChar(text[at])) return false;
  if (end < text.size() && IsWordChar(text[end - 1]) && IsWordChar(text[end])) return false;
  return true;
}

}  // namespace

bool TextMatches(const std::u16string& text, const std::u16string& what, unsigned options) {
  return text.size() == what.size() && EqualAt(text, 0, what, options & FR_MATCHCASE);
}

CharRange FindInText(const std::u16string& text, CharRange range, const std::u16string& what,
                     unsigned options) {
  const CharRange none{-1, -1};
  long length = static_cast<long>(text.size());
  long first = std::clamp(range.cpMin, 0L, length);
  long last = std::clamp(range.cpMax < 0 ? length : range.cpMax, 0L, length);
  long size = static_cast<long>(what.size());
  if (what.empty() || last - first < size) return none;
  bool down = options & FR_DOWN;
  long step = down ? 1 : -1;
  for (long at = down ? first : last - size; at >= first && at + size <= last; at += step) {
    if (EqualAt(text, at, what, options & FR_MATCHCASE) &&
        (!(options & FR_WHOLEWORD) || IsWholeWord(text, at, what.size())))
      return CharRange{at, at + size};
  }
  return none;
}

}  // namespace zv
