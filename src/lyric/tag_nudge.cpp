/*
 * Nudges the leading time tag of a line by rewriting it through the buffer's selection.
 * NudgeLeadingTag computes the moved tag; RewriteLineTag turns byte offsets of the line into
 * buffer positions, replaces the tag as one undo step and restores the selection shifted by
 * AfterRewrite.
 */
#include "lyric/tag_nudge.h"

#include <algorithm>

#include "lyric/time_tag.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// Buffer positions count UTF-16 units, so a byte span is measured by decoding it and counting
// units.
long Characters(std::string_view ansi) { return static_cast<long>(AnsiToUtf16(std::string(ansi)).size()); }

// Where a position stands once the `oldLength` characters from `at` on became `newLength`.
long AfterRewrite(long position, long at, long oldLength, long newLength) {
  if (position < at) return position;
  if (position >= at + oldLength) return position - oldLength + newLength;
  // A position inside the rewritten span is held within the new text: at 10, old length 10, new 9,
  // position 19 stays 19, 25 becomes 24, and 5 stays 5.
  return std::min(position, at + newLength);
}

}  // namespace

std::optional<NudgedTag> NudgeLeadingTag(std::string_view line, int milliseconds) {
  const std::size_t length = LeadingTimeTagLength(line);
  if (length == 0) return std::nullopt;
  // Integer division truncates toward zero: 15 ms adds one hundredth, -15 ms takes one away and 9
  // ms adds none; the sum is a long long, so it does not overflow int.
  const long long moved = static_cast<long long>(TimeTagToCentiseconds(line.substr(0, length))) + milliseconds / 10;
  return NudgedTag{length, FormatCentisecondsTag(moved)};
}

void RewriteLineTag(LyricBuffer& buffer, int line, std::size_t offset, std::size_t oldBytes, const std::string& tag,
                    UndoJoin join) {
  const std::string text = buffer.GetLine(line);
  if (offset + oldBytes > text.size() || text.compare(offset, oldBytes, tag) == 0) return;
  long start, end;
  // The selection is read before the replacement moves it.
  buffer.GetSel(start, end);
  const long at = buffer.LineIndex(line) + Characters(std::string_view(text).substr(0, offset));
  const long oldLength = Characters(std::string_view(text).substr(offset, oldBytes));
  // The new tag's bytes are taken as its character count, so `tag` is expected to be ASCII.
  const long newLength = static_cast<long>(tag.size());
  ScopedUndoStep step(buffer, join);
  buffer.HideSelection(true);
  buffer.SetSel(at, at + oldLength);
  buffer.ReplaceSelection(tag, true);
  buffer.SetSel(AfterRewrite(start, at, oldLength, newLength), AfterRewrite(end, at, oldLength, newLength));
  buffer.HideSelection(false);
}

void NudgeTimeTag(LyricBuffer& buffer, int milliseconds) {
  const int line = buffer.LineFromChar(-1);
  const std::optional<NudgedTag> nudged = NudgeLeadingTag(buffer.GetLine(line), milliseconds);
  // Offset 0, because the leading tag starts the line.
  if (nudged) RewriteLineTag(buffer, line, 0, nudged->oldBytes, nudged->tag, UndoJoin::kRepeatedNudge);
}

}  // namespace zv
