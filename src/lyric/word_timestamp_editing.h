#pragma once
// The timing keys in word mode on the caret line of the lyric text: F9 stamps the word at the
// caret and moves on to the next word, F10 re-stamps it, F11 takes its tag out; a held F9 also
// stamps the word's end when it is let go. Each key is one undoable step.
#include <cstddef>
#include <optional>

#include "lyric/lyric_buffer.h"
#include "lyric/playback_clock.h"

namespace zv {

// Stamps the word at the caret with the playing position (see StampWordAtCaret): F9 without
// `restamp`, F10 with it. The word stamped, or nothing when the stamp was the line's end tag.
std::optional<std::size_t> StampCaretWord(LyricBuffer& buffer, PlaybackClock& clock, bool restamp);

// Stamps the end of `word` of the caret line with the playing position, as part of the undo step
// of the stamp just before it that wrote the line as it is.
void StampCaretLineWordEnd(LyricBuffer& buffer, PlaybackClock& clock, std::size_t word);

// Takes the tag of the word at the caret out (see RemoveWordTagAtCaret); the caret stays when
// there is none.
void RemoveCaretWordTag(LyricBuffer& buffer);

}  // namespace zv
