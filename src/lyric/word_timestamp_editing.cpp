/*
 * Runs the word-timing keys on the lyric buffer's caret line. Each entry point opens an undo step,
 * hides the selection and reads the caret line, turning the caret from UTF-16 characters into a
 * byte offset. A pure word-stamp function then computes the new line, and Apply writes it back
 * before the selection is shown again. StampCaretLineWordEnd joins the undo step of the stamp just
 * before it instead of opening its own.
 */
#include "lyric/word_timestamp_editing.h"

#include <string>

#include "lyric/time_tag.h"
#include "lyric/timestamp_editing.h"
#include "lyric/word_stamps.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// The caret line's text, where it starts, and the caret in bytes of that text.
struct CaretLine {
  long start = 0;
  std::string text;
  std::size_t caret = 0;
};

long CharacterCount(const std::string& ansi, std::size_t bytes) {
  return static_cast<long>(AnsiToUtf16(ansi.substr(0, bytes)).size());
}

CaretLine ReadCaretLine(const LyricBuffer& buffer) {
  CaretLine read;
  long selectionStart = 0;
  long selectionEnd = 0;
  buffer.GetSel(selectionStart, selectionEnd);
  read.start = buffer.LineIndex(-1);
  read.text = buffer.GetLine(buffer.LineFromChar(-1));
  // Positions count UTF-16 characters; the line's characters are stepped over whole.
  for (long column = 0; read.caret < read.text.size() && column < selectionStart - read.start;) {
    const std::size_t length = AnsiCharLength(read.text, read.caret);
    column += CharacterCount(read.text.substr(read.caret, length), length);
    read.caret += length;
  }
  return read;
}

void Apply(LyricBuffer& buffer, const CaretLine& read, const WordStampResult& result) {
  // Selecting the whole line and replacing it makes the rewrite one edit. The caret then goes to
  // the result's byte caret converted back to characters, or to the line's start when nextLine is
  // set, before AdvanceCaretLine is called.
  buffer.SetSel(read.start, read.start + buffer.LineLength(read.start));
  buffer.ReplaceSelection(result.line, true);
  const long caret = read.start + (result.nextLine ? 0 : CharacterCount(result.line, result.caret));
  buffer.SetSel(caret, caret);
  AdvanceCaretLine(buffer, result.nextLine);
}

// Passes the playing position through the tag's text form, so the time stamped is the one a
// written tag would hold.
int PlayingCentiseconds(PlaybackClock& clock) { return TimeTagToCentiseconds(FormatTimeTag(clock.CurrentPosition())); }

}  // namespace

std::optional<std::size_t> StampCaretWord(LyricBuffer& buffer, PlaybackClock& clock, bool restamp) {
  ScopedUndoStep step(buffer);
  buffer.HideSelection(true);
  const CaretLine read = ReadCaretLine(buffer);
  const WordStampResult result = StampWordAtCaret(read.text, read.caret, PlayingCentiseconds(clock), restamp);
  Apply(buffer, read, result);
  buffer.HideSelection(false);
  if (result.nextLine) return std::nullopt;
  return result.word;
}

void StampCaretLineWordEnd(LyricBuffer& buffer, PlaybackClock& clock, std::size_t word) {
  ScopedUndoStep step(buffer, UndoJoin::kCompletesStamp);
  buffer.HideSelection(true);
  const CaretLine read = ReadCaretLine(buffer);
  if (const auto result = StampWordEnd(read.text, word, PlayingCentiseconds(clock))) Apply(buffer, read, *result);
  buffer.HideSelection(false);
}

void RemoveCaretWordTag(LyricBuffer& buffer) {
  ScopedUndoStep step(buffer);
  buffer.HideSelection(true);
  const CaretLine read = ReadCaretLine(buffer);
  if (const auto result = RemoveWordTagAtCaret(read.text, read.caret)) Apply(buffer, read, *result);
  buffer.HideSelection(false);
}

}  // namespace zv
