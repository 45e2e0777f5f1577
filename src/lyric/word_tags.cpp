#include "lyric/word_tags.h"

#include <cstring>

#include "lyric/time_tag.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsAsciiWordCharacter(unsigned char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// Double-byte punctuation and symbols: the symbol row (lead byte A1) and the full-width
// counterparts of ASCII punctuation (lead byte A3), such as "，" "。" "、" "“" "！".
bool IsDoubleBytePunctuation(std::string_view text, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead == 0xA1) return true;
  if (lead != 0xA3) return false;
  const unsigned char ascii = static_cast<unsigned char>(text[i + 1]) - 0x80;
  return ascii > ' ' && ascii < 0x7F && !IsAsciiWordCharacter(ascii);
}

}  // namespace

std::vector<TextSpan> FindWordTags(std::string_view text, std::size_t from) {
  std::vector<TextSpan> tags;
  if (text.find('<', from) == std::string_view::npos) return tags;
  for (std::size_t i = from; i < text.size();) {
    if (text[i] == '<') {
      // A tag ends at the first ">" after its "<"; with none left, no later "<" starts a tag.
      if (FindAnsiChar(text, '>', i) == std::string_view::npos) break;
      if (std::size_t length = LeadingTimeTagLength(text.substr(i), kWordTagBrackets)) {
        tags.push_back({i, length});
        i += length;
        continue;
      }
    }
    i += AnsiCharLength(text, i);
  }
  return tags;
}

bool HasWordTags(std::string_view line) { return !FindWordTags(line, LeadingTimeTagsLength(line)).empty(); }

namespace {

// ShiftWordTags for a text with a '<' after `from`.
bool ShiftFoundWordTags(std::string& text, std::size_t from, long long deltaCentiseconds) {
  const std::vector<TextSpan> tags = FindWordTags(text, from);
  // Built front to back in one pass, so a line of many tags costs its length, not its square.
  std::string shifted;
  std::size_t copied = 0;
  bool changed = false;
  for (const TextSpan& span : tags) {
    std::string tag = text.substr(span.offset, span.length);
    if (!ShiftTimeTagBy(tag, deltaCentiseconds, kWordTagBrackets)) continue;
    if (!changed) shifted.reserve(text.size());
    shifted.append(text, copied, span.offset - copied);
    shifted += tag;
    copied = span.offset + span.length;
    changed = true;
  }
  if (!changed) return false;
  shifted.append(text, copied, std::string::npos);
  text.swap(shifted);
  return true;
}

}  // namespace

bool ShiftWordTags(std::string& text, std::size_t from, long long deltaCentiseconds) {
  // As most lines: no '<' after the line's tags. Told apart before anything else is set up.
  if (from >= text.size() || !std::memchr(text.data() + from, kWordTagBrackets.open, text.size() - from)) return false;
  return ShiftFoundWordTags(text, from, deltaCentiseconds);
}

std::string StripWordTags(std::string_view line) {
  std::string stripped;
  std::size_t copied = 0;
  for (const TextSpan& span : FindWordTags(line, LeadingTimeTagsLength(line))) {
    stripped.append(line.substr(copied, span.offset - copied));
    copied = span.offset + span.length;
  }
  stripped.append(line.substr(copied));
  return stripped;
}

std::vector<TextSpan> SplitWords(std::string_view text) {
  std::vector<TextSpan> words{{0, 0}};  // text before the first word starts it
  bool sawWord = false;
  bool inRun = false;  // the character before continues a run of ASCII letters and digits
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = AnsiCharLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    bool startsWord = false;
    if (length > 1) {
      startsWord = !IsDoubleBytePunctuation(text, i);
      inRun = false;
    } else if (IsAsciiWordCharacter(c)) {
      startsWord = !inRun;
      inRun = true;
    } else {
      const bool apostropheInWord =
          c == '\'' && inRun && i + 1 < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[i + 1]));
      inRun = apostropheInWord;
    }
    if (startsWord && sawWord) {
      words.back().length = i - words.back().offset;
      words.push_back({i, 0});
    }
    sawWord = sawWord || startsWord;
    i += length;
  }
  if (text.empty()) return {};
  words.back().length = text.size() - words.back().offset;
  return words;
}

}  // namespace zv
