#pragma once
// Find next, replace and replace all on the lyric text, the way the main window's find and
// replace dialogs run them. Each returns whether a match was found, so the caller can sound the
// not-found cue; none of them shows anything.
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

// The options of a search, as the find dialog sets them.
struct SearchOptions {
  bool down = true;         // towards the end of the text; else towards its start
  bool wholeWord = false;   // a match needs a word boundary on both sides
  bool matchCase = false;   // compare exactly; else without regard to case
};

// The text search the operations run on: the editor's rich-edit find request.
class TextFinder {
 public:
  virtual ~TextFinder() = default;
  // The match of `text` (ANSI) wholly inside `range` under the options: the first one when
  // searching down, else the last one. {-1, -1} when there is none.
  virtual CharRange Find(CharRange range, const std::string& text, const SearchOptions& options) const = 0;
};

struct SearchRequest {
  std::string findText;     // ANSI
  std::string replaceText;  // ANSI
  SearchOptions options;
};

// One search step from the selection: downward in the text after the selection end, else in
// the text before the selection start. {-1, -1} when nothing is found.
CharRange SearchFromSelection(const LyricBuffer& buffer, const TextFinder& finder,
                              const SearchRequest& request);

// Searches and selects the match found, scrolled into view.
bool FindNext(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request);

// Replaces the selection when it already is a match (the finder decides, so case and whole
// words count as in a search), else the next match; the replacement is one undoable step. The
// caret then goes after the inserted text (downward) or before it (upward), and the following
// match is selected. False when nothing was replaced, or when nothing follows.
bool Replace(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request);

// Replaces every match from the start of the text downward, each search starting after the
// text just inserted, so a replacement is never replaced again; not undoable. The selection is
// hidden meanwhile and the caret ends at 0. Returns the count of replacements.
int ReplaceAll(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request);

}  // namespace zv
