#pragma once
// The tag operations on the lyric text: add, replace and delete the leading tag of the caret
// line, shift every leading tag, and move the caret on to the next line after an operation.
#include "lyric/lyric_buffer.h"
#include "lyric/playback_clock.h"

namespace zv {

// Puts the tag of the playing position in front of the caret line as one undoable step; the
// selection keeps covering the same characters.
void AddTimeTag(LyricBuffer& buffer, PlaybackClock& clock, bool newLineAfterModify);

// Replaces the first leading tag of the caret line by the tag of the playing position, moving
// the line's word tags by the same difference, or adds one when the line has none.
void ReplaceTimeTag(LyricBuffer& buffer, PlaybackClock& clock, bool newLineAfterModify);

// Removes the first leading tag of the caret line (its word tags stay); a line without one is
// left as it is and the caret stays.
void DeleteTimeTag(LyricBuffer& buffer, bool newLineAfterModify);

// Shifts every leading tag and word tag of every line by the milliseconds (negative: earlier),
// without undo steps, and restores the selection.
void ShiftAllTimeTags(LyricBuffer& buffer, double milliseconds);

// With the flag set, moves the caret to the start of the next line, or appends an empty line
// when the caret stands on the last one.
void AdvanceCaretLine(LyricBuffer& buffer, bool newLineAfterModify);

}  // namespace zv
