#include "lyric/lyric_buffer.h"

#include <algorithm>
#include <cstring>

namespace zv {
namespace {

// How many bytes at the ends of `a` and `b` are equal, at most `limit`: eight at a time while they
// are, since a rewritten line mostly differs only in its tags and the text after them is the most
// of it.
std::size_t CommonSuffixLength(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t n = 0;
  while (n + 8 <= limit && std::memcmp(a.data() + a.size() - n - 8, b.data() + b.size() - n - 8, 8) == 0) n += 8;
  while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

}  // namespace

void LyricBuffer::StreamInWholeCrLf(LineText ansi, std::size_t) { StreamInWhole(std::move(ansi)); }

void LyricBuffer::StreamInWhole(LineText ansi) {
  const std::string_view whole = ansi.View();
  std::size_t handedOut = 0;
  StreamInText([&](std::FILE*, char* buffer, long count, long* transferred) {
    const std::size_t piece = std::min(static_cast<std::size_t>(count), whole.size() - handedOut);
    std::memcpy(buffer, whole.data() + handedOut, piece);
    handedOut += piece;
    *transferred = static_cast<long>(piece);
    return 0;
  });
}

void LyricBuffer::ViewLines(const std::function<void(const LineText& line)>& visit) const {
  // The text encoded in one pass and cut at its breaks, in place of a fresh string per line.
  const LineText text(GetWholeText());
  const std::string_view whole = text.View();
  std::size_t from = 0;
  for (int line = 0, lines = GetLineCount(); line < lines; ++line) {
    const std::size_t lineBreak = std::min(whole.find('\n', from), whole.size());
    // The CR of a "\r\n" break is no part of the line.
    const bool crLf = lineBreak < whole.size() && lineBreak > from && whole[lineBreak - 1] == '\r';
    const std::size_t end = crLf ? lineBreak - 1 : lineBreak;
    visit(text.Part(from, end - from));
    from = std::min(lineBreak + 1, whole.size());
  }
}

ChangedPart FindChangedPart(std::string_view before, std::string_view after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix + 8 <= shorter && std::memcmp(before.data() + prefix, after.data() + prefix, 8) == 0) prefix += 8;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  const std::size_t suffix = CommonSuffixLength(before, after, shorter - prefix);
  ChangedPart part{prefix, before.size() - suffix, after.size() - suffix, false};
  part.bytesAreCharacters = std::all_of(before.begin(), before.begin() + static_cast<long>(part.beforeEnd),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return part;
}

void LyricBuffer::RewriteLines(const std::function<bool(std::string& line)>& rewrite) {
  std::string after;  // one string for every line: its room is made once
  for (int i = 0, lines = GetLineCount(); i < lines; ++i) {
    const std::string before = GetLine(i);
    after.assign(before);
    if (!rewrite(after)) continue;
    const long lineStart = LineIndex(i);
    const ChangedPart part = FindChangedPart(before, after);
    if (part.bytesAreCharacters) {
      SetSel(lineStart + static_cast<long>(part.begin), lineStart + static_cast<long>(part.beforeEnd));
      ReplaceSelection(after.substr(part.begin, part.afterEnd - part.begin), false);
    } else {
      SetSel(lineStart, lineStart + LineLength(lineStart));
      ReplaceSelection(after, false);
    }
    // A line that became several is not handed over again piece by piece.
    const int added = GetLineCount() - lines;
    i += added;
    lines += added;
  }
}

}  // namespace zv
