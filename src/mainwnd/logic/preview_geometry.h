#pragma once
// Where the preview draws the timed lyric for a playing time: the current line in the middle
// of the pane, moving up smoothly towards the next line's time, with its neighbours above and
// below, 18 pixels apart.
#include <string>
#include <utility>
#include <vector>

#include "lyric/line_text.h"

namespace zv {

constexpr int kPreviewLineHeight = 18;
constexpr int kPreviewUnusedHeight = 36;

// One entry of the preview's line list (one per time tag, ordered by time): whether it came
// with a tag, the tag's time in centiseconds, and the line's text (ANSI). The text is a view of
// the line's record, not a copy: the list is made again on every change of the text, for every
// line of the lyric.
struct PreviewEntry {
  PreviewEntry() = default;
  PreviewEntry(bool tagged, int time, LineText text) : tagged(tagged), time(time), text(std::move(text)) {}
  PreviewEntry(bool tagged, int time, std::string text) : PreviewEntry(tagged, time, LineText(std::move(text))) {}

  bool tagged = false;
  int time = 0;
  LineText text;
};

// A line to draw: its index in the entry list and the top of its 18-pixel row.
struct PreviewLine {
  int index = 0;
  int top = 0;
  bool current = false;
};

// The lines to draw at time `t` (centiseconds) in a pane `paneHeight` pixels high, for a song
// of `durationCs` centiseconds. Empty when there is nothing to draw: an empty list, a time
// past the list, or spacing that cannot be computed (no song length and no tag to space by, or
// a next time not after the current one); the pane then stays black.
std::vector<PreviewLine> LayoutPreview(const std::vector<PreviewEntry>& entries, int t, int paneHeight,
                                       int durationCs);

}  // namespace zv
