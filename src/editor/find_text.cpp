/*
 * Runs the find request over a QString. It clamps and orders the range ends, searches forward or
 * backward with or without case, and skips matches that are not whole words. It then writes the
 * found range.
 */
#include "editor/find_text.h"

#include <algorithm>

namespace zv {
namespace {

// Word characters are Unicode letters and digits plus '_', not just ASCII.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool IsWholeWord(const QString& text, qsizetype start, qsizetype length) {
  // The bordering characters are read from the whole text, so a match at a range edge is still
  // judged by what lies outside it.
  return (start == 0 || !IsWordCharacter(text[start - 1])) &&
         (start + length == text.size() || !IsWordCharacter(text[start + length]));
}

qsizetype ClampPosition(long position, qsizetype length) {
  // A negative end means the end of the text; for a text of 10 units, -1 gives 10, and 15 gives
  // 10.
  return position < 0 ? length : std::min<qsizetype>(position, length);
}

}  // namespace

long FindInText(const QString& text, unsigned flags, const QString& needle, FindTextExRecord& find) {
  if (needle.isEmpty()) return -1;
  const qsizetype a = ClampPosition(find.chrg.cpMin, text.size());
  const qsizetype b = ClampPosition(find.chrg.cpMax, text.size());
  const qsizetype from = std::min(a, b);
  const qsizetype to = std::max(a, b);
  if (to - from < needle.size()) return -1;
  const Qt::CaseSensitivity sensitivity = (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const QStringView range = QStringView(text).mid(from, to - from);
  const bool down = (flags & FR_DOWN) != 0;
  // A backward search begins at the last place a match can start; a range of 10 and a needle of 3
  // start at 7.
  qsizetype at = down ? range.indexOf(needle, 0, sensitivity) : range.lastIndexOf(needle, range.size() - needle.size(), sensitivity);
  while (at >= 0 && (flags & FR_WHOLEWORD) && !IsWholeWord(text, from + at, needle.size())) {
    if (down) {
      at = range.indexOf(needle, at + 1, sensitivity);
    } else {
      // At 0 no earlier start remains; stopping here avoids passing -1, which Qt reads as counting
      // from the end.
      at = at == 0 ? -1 : range.lastIndexOf(needle, at - 1, sensitivity);
    }
  }
  if (at < 0) return -1;
  // The stored end is exclusive: a match of 3 at 7 gives 7 to 10.
  find.chrgText = {static_cast<long>(from + at), static_cast<long>(from + at + needle.size())};
  return find.chrgText.cpMin;
}

}  // namespace zv
