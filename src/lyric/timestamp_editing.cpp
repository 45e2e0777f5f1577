#include "lyric/timestamp_editing.h"

#include <string>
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
  double delta = milliseconds / 1000.0;
  buffer.HideSelection(true);
  buffer.RewriteLines([delta](std::string& line) {
    // Only a line that starts with a tag or holds a word tag can change.
    if (line.empty() || (line[0] != '[' && line.find('<') == std::string::npos)) return false;
    return ShiftLineTags(line, delta);
  });
  buffer.HideSelection(false);
  buffer.SetExSel(saved);
  buffer.ScrollCaret();
}

}  // namespace zv
