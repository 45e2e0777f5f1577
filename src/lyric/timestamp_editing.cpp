#include "lyric/timestamp_editing.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "lyric/time_tag.h"
#include "lyric/word_tags.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// What replace and delete read before they change anything: the user's selection, the caret
// line and the length of its leading tag. The line length is taken of the caret line itself,
// so a selection that starts on another line cannot mix two lines.
struct CaretLineTag {
  long start = 0;
  long end = 0;
  long lineStart = 0;
  long lineLength = 0;
  long tagLength = 0;  // in characters (the buffer's positions); 0: no tag
  std::string line;    // the caret line's text
};

CaretLineTag ReadCaretLineTag(LyricBuffer& buffer) {
  CaretLineTag read;
  buffer.GetSel(read.start, read.end);
  read.lineStart = buffer.LineIndex(-1);
  read.lineLength = buffer.LineLength(read.lineStart);
  buffer.SetSel(read.lineStart, read.lineStart + read.lineLength);
  read.line = buffer.GetSelText();
  // A recognised tag may hold double-byte characters, so its byte count is not its length.
  std::size_t bytes = LeadingTimeTagLength(read.line);
  read.tagLength = bytes == 0 ? 0 : static_cast<long>(AnsiToUtf16(read.line.substr(0, bytes)).size());
  return read;
}

// Where a position stands after the `removed` characters from `at` on were taken out.
long AfterRemoval(long position, long at, long removed) {
  if (position < at) return position;
  return position < at + removed ? at : position - removed;
}

void InsertTagAtCaretLine(LyricBuffer& buffer, PlaybackClock& clock, long start, long end, bool newLineAfterModify) {
  std::string tag = FormatTimeTag(clock.CurrentPosition());
  long lineStart = buffer.LineIndex(-1);
  buffer.SetSel(lineStart, lineStart);
  buffer.ReplaceSelection(tag, true);
  long inserted = static_cast<long>(tag.size());
  buffer.SetSel(start >= lineStart ? start + inserted : start, end >= lineStart ? end + inserted : end);
  AdvanceCaretLine(buffer, newLineAfterModify);
}

// Replaces the first tag of the caret line by `tag`. The line's word tags were timed with it, so
// they move by the same difference, in the same undoable step.
void ReplaceFirstTag(LyricBuffer& buffer, const CaretLineTag& read, const std::string& tag) {
  std::string line = read.line;
  const std::size_t oldBytes = LeadingTimeTagLength(line);
  const long long difference =
      static_cast<long long>(TimeTagToCentiseconds(tag)) - TimeTagToCentiseconds(std::string_view(line).substr(0, oldBytes));
  if (ShiftWordTags(line, LeadingTimeTagsLength(line), difference)) {
    line.replace(0, oldBytes, tag);
    buffer.SetSel(read.lineStart, read.lineStart + read.lineLength);
    buffer.ReplaceSelection(line, true);
  } else {
    buffer.SetSel(read.lineStart, read.lineStart + read.tagLength);
    buffer.ReplaceSelection(tag, true);
  }
}

// Rewrites the line that starts at `lineStart` from `before` to `after` (both without the line
// break), without undo. Only the part between what the two have in common at either end is
// replaced, as a shift changes a few digits of a line; when a character before the end of that
// part is not ASCII, bytes are not positions and the whole line is replaced.
// How many bytes at the ends of `a` and `b` are equal, at most `limit`: eight at a time while they
// are, since a shifted line differs only in its tags and the text after them is the most of it.
std::size_t CommonSuffixLength(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t n = 0;
  while (n + 8 <= limit && std::memcmp(a.data() + a.size() - n - 8, b.data() + b.size() - n - 8, 8) == 0) n += 8;
  while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

void ReplaceChangedPart(LyricBuffer& buffer, long lineStart, const std::string& before, const std::string& after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  const std::size_t suffix = CommonSuffixLength(before, after, shorter - prefix);
  const std::size_t changedEnd = before.size() - suffix;
  const bool ascii = std::all_of(before.begin(), before.begin() + static_cast<long>(changedEnd),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    buffer.SetSel(lineStart + static_cast<long>(prefix), lineStart + static_cast<long>(changedEnd));
    buffer.ReplaceSelection(after.substr(prefix, after.size() - suffix - prefix), false);
  } else {
    buffer.SetSel(lineStart, lineStart + buffer.LineLength(lineStart));
    buffer.ReplaceSelection(after, false);
  }
}

}  // namespace

void AddTimeTag(LyricBuffer& buffer, PlaybackClock& clock, bool newLineAfterModify) {
  buffer.HideSelection(true);
  long start, end;
  buffer.GetSel(start, end);
  InsertTagAtCaretLine(buffer, clock, start, end, newLineAfterModify);
  buffer.HideSelection(false);
}

void ReplaceTimeTag(LyricBuffer& buffer, PlaybackClock& clock, bool newLineAfterModify) {
  buffer.HideSelection(true);
  CaretLineTag read = ReadCaretLineTag(buffer);
  if (read.tagLength == 0) {
    // The whole caret line is now the selection that the added tag keeps.
    InsertTagAtCaretLine(buffer, clock, read.lineStart, read.lineStart + read.lineLength, newLineAfterModify);
  } else {
    ReplaceFirstTag(buffer, read, FormatTimeTag(clock.CurrentPosition()));
    buffer.SetSel(read.start, read.end);
    AdvanceCaretLine(buffer, newLineAfterModify);
  }
  buffer.HideSelection(false);
}

void DeleteTimeTag(LyricBuffer& buffer, bool newLineAfterModify) {
  buffer.HideSelection(true);
  CaretLineTag read = ReadCaretLineTag(buffer);
  if (read.tagLength == 0) {
    buffer.SetSel(read.start, read.end);
  } else {
    buffer.SetSel(read.lineStart, read.lineStart + read.tagLength);
    buffer.ReplaceSelection(std::string(), true);
    buffer.SetSel(AfterRemoval(read.start, read.lineStart, read.tagLength),
                  AfterRemoval(read.end, read.lineStart, read.tagLength));
    AdvanceCaretLine(buffer, newLineAfterModify);
  }
  buffer.HideSelection(false);
}

void AdvanceCaretLine(LyricBuffer& buffer, bool newLineAfterModify) {
  if (!newLineAfterModify) return;
  int line = buffer.LineFromChar(-1);
  if (line + 1 == buffer.GetLineCount()) {
    long end = buffer.GetTextLength();
    buffer.SetSel(end, end);
    buffer.ReplaceSelection("\r\n", true);
    return;
  }
  long p = buffer.LineIndex(-1);
  buffer.SetSel(p, p);
  p += buffer.LineLength(-1) + 1;
  buffer.SetSel(p, p);
}

void ShiftAllTimeTags(LyricBuffer& buffer, double milliseconds) {
  CharRange saved = buffer.GetExSel();
  int lines = buffer.GetLineCount();
  double delta = milliseconds / 1000.0;
  buffer.HideSelection(true);
  std::string after;  // one string for every line: its room is made once
  for (int i = 0; i < lines; ++i) {
    const std::string before = buffer.GetLine(i);
    // Only a line that starts with a tag or holds a word tag can change.
    if (before.empty() || (before[0] != '[' && before.find('<') == std::string::npos)) continue;
    after.assign(before);
    if (ShiftLineTags(after, delta)) ReplaceChangedPart(buffer, buffer.LineIndex(i), before, after);
  }
  buffer.HideSelection(false);
  buffer.SetExSel(saved);
  buffer.ScrollCaret();
}

}  // namespace zv
