#pragma once
// Find next, replace and replace all on the lyric text, the way the main window's find and
// replace dialogs run them. Each returns whether a match was found, so the caller can sound the
// not-found cue; none of them shows anything.
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

struct SearchRequest {
  std::u16string findText;
  std::u16string replaceText;
  unsigned options = 0;  // find_options.h
};

// One search step from the selection: with FR_DOWN in the text after the selection end, else
// in the text before the selection start. {-1, -1} when nothing is found.
CharRange SearchFromSelection(const LyricBuffer& buffer, const SearchRequest& request);

// Searches and selects the match found, scrolled into view.
bool FindNext(LyricBuffer& buffer, const SearchRequest& request);

// Replaces the selection when it already is a match (as the options compare), else the next
// match; the replacement is one undoable step. The caret then goes after the inserted text
// (down) or before it (up), and the following match is selected. False when nothing was
// replaced, or when nothing follows the replaced match.
bool Replace(LyricBuffer& buffer, const SearchRequest& request);

// Replaces every match from the start of the text downwards, never matching inside text it
// has just inserted; not undoable. The selection is hidden meanwhile and the caret ends at 0.
// Returns the count of replacements.
int ReplaceAll(LyricBuffer& buffer, const SearchRequest& request);

}  // namespace zv
