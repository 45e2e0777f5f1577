#include "lyric/tag_nudge.h"

#include <algorithm>

#include "lyric/time_tag.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

long Characters(std::string_view ansi) { return static_cast<long>(AnsiToUtf16(std::string(ansi)).size()); }

// Where a position stands once the `oldLength` characters from `at` on became `newLength`.
long AfterRewrite(long position, long at, long oldLength, long newLength) {
  if (position < at) return position;
  if (position >= at + oldLength) return position - oldLength + newLength;
  return std::min(position, at + newLength);
}

}  // namespace

std::optional<NudgedTag> NudgeLeadingTag(std::string_view line, int milliseconds) {
  const std::size_t length = LeadingTimeTagLength(line);
  if (length == 0) return std::nullopt;
  const long long moved = static_cast<long long>(TimeTagToCentiseconds(line.substr(0, length))) + milliseconds / 10;
  return NudgedTag{length, FormatCentisecondsTag(moved)};
}

void NudgeTimeTag(LyricBuffer& buffer, int milliseconds) {
  const int line = buffer.LineFromChar(-1);
  const std::string text = buffer.GetLine(line);
  const std::optional<NudgedTag> nudged = NudgeLeadingTag(text, milliseconds);
  if (!nudged || text.compare(0, nudged->oldBytes, nudged->tag) == 0) return;
  long start, end;
  buffer.GetSel(start, end);
  const long lineStart = buffer.LineIndex(line);
  const long oldLength = Characters(std::string_view(text).substr(0, nudged->oldBytes));
  const long newLength = static_cast<long>(nudged->tag.size());
  ScopedUndoStep step(buffer, UndoJoin::kRepeatedNudge);
  buffer.HideSelection(true);
  buffer.SetSel(lineStart, lineStart + oldLength);
  buffer.ReplaceSelection(nudged->tag, true);
  buffer.SetSel(AfterRewrite(start, lineStart, oldLength, newLength), AfterRewrite(end, lineStart, oldLength, newLength));
  buffer.HideSelection(false);
}

}  // namespace zv
