#pragma once
// Putting the stored preset text (for example a credits line) into the lyric, at its head or
// at its tail, as one undoable step.
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

// Inserts `text` at the head of the lyric (position non-zero), ending it with "\r\n" when it
// does not end so already, or at the tail (position 0), after a "\r\n" when the last line is
// not empty. An empty text inserts nothing. Returns whether anything was inserted.
bool InsertPresetText(LyricBuffer& buffer, std::string text, int position);

// Reads the preset (LoadInsertInfo) from the configuration file and inserts it.
bool InsertStoredPreset(LyricBuffer& buffer, const std::string& configPath);

}  // namespace zv
