/*
 * Runs find, replace and replace all over a LyricBuffer, with a TextFinder doing the matching.
 * SearchFromSelection is the shared step: it picks the text after or before the selection and asks
 * the finder for a match there. Replace and ReplaceAll first move the buffer's selection onto a
 * match and then replace the selection.
 */
#include "mainwnd/find/find_replace.h"

namespace zv {

namespace {

// A failed search gives a negative cpMin, as in {-1, -1}.
bool Found(const CharRange& match) { return match.cpMin >= 0; }

void SelectMatch(LyricBuffer& buffer, const CharRange& match) {
  buffer.SetExSel(match);
  buffer.ScrollCaret();
}

// Whether the selection, as it stands, is itself a match of the search.
bool SelectionMatches(const LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request) {
  CharRange selection = buffer.GetExSel();
  // A bare caret never counts as a match, so Replace goes on to search.
  if (selection.cpMin == selection.cpMax) return false;
  SearchOptions down = request.options;
  // The search is forced downward so the first match inside the selection is taken; it counts only
  // if it covers the selection exactly.
  down.down = true;
  CharRange match = finder.Find(selection, request.findText, down);
  return match.cpMin == selection.cpMin && match.cpMax == selection.cpMax;
}

}  // namespace

CharRange SearchFromSelection(const LyricBuffer& buffer, const TextFinder& finder,
                              const SearchRequest& request) {
  long start = 0, end = 0;
  buffer.GetSel(start, end);
  // Example: for a selection 10–14, a downward search covers 14 to the end (cpMax −1 means the
  // end), and an upward search covers 0–10.
  CharRange range = request.options.down ? CharRange{end, -1} : CharRange{0, start};
  return finder.Find(range, request.findText, request.options);
}

bool FindNext(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request) {
  CharRange match = SearchFromSelection(buffer, finder, request);
  if (!Found(match)) return false;
  SelectMatch(buffer, match);
  return true;
}

bool Replace(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request) {
  CharRange target = buffer.GetExSel();
  if (!SelectionMatches(buffer, finder, request)) {
    target = SearchFromSelection(buffer, finder, request);
    if (!Found(target)) return false;
    SelectMatch(buffer, target);
  }
  // The argument true makes the replacement undoable.
  buffer.ReplaceSelection(request.replaceText, true);
  // Downward the caret is already after the inserted text; upward it goes before it. Either
  // way the next search leaves the inserted text alone.
  if (!request.options.down) buffer.SetSel(target.cpMin, target.cpMin);
  return FindNext(buffer, finder, request);
}

int ReplaceAll(LyricBuffer& buffer, const TextFinder& finder, const SearchRequest& request) {
  SearchRequest downward = request;
  downward.options.down = true;
  // Hiding the selection keeps each intermediate selection from being drawn.
  buffer.HideSelection(true);
  buffer.SetSel(0, 0);
  int count = 0;
  // Each search starts at the caret, which ReplaceSelection leaves after the inserted text, so the
  // loop moves forward until the finder finds nothing.
  for (CharRange match; Found(match = SearchFromSelection(buffer, finder, downward)); ++count) {
    buffer.SetExSel(match);
    // The argument false makes this replacement not undoable.
    buffer.ReplaceSelection(request.replaceText, false);
  }
  buffer.SetSel(0, 0);
  buffer.HideSelection(false);
  return count;
}

}  // namespace zv
