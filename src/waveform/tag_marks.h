#pragma once
// The time tags of a lyric as marks on the waveform strip: every leading tag of every line,
// ordered by time, with the line's text after its tags. Built again only when the text changes;
// finding the marks in view and the mark under the pointer costs a binary search.
#include <cstddef>
#include <string>
#include <vector>

#include "lyric/lyric_buffer.h"
#include "waveform/strip_view.h"

namespace zv {

struct TagMark {
  int timeCs = 0;
  int line = 0;             // the editor line the tag stands on
  std::size_t offset = 0;   // the tag's first byte in the line
  std::size_t length = 0;   // its bytes as written
  std::string text;         // the line after its leading tags, without word tags (ANSI)
};

// The marks of every line's leading tags, in time order (lines in text order at equal times).
std::vector<TagMark> BuildTagMarks(const LyricBuffer& buffer);

// The marks to draw in `view`: their indices, at most one per pixel column (the earliest).
std::vector<std::size_t> VisibleMarks(const std::vector<TagMark>& marks, const StripView& view);

// The mark nearest to column `x` within `tolerancePx`, or -1.
int MarkAt(const std::vector<TagMark>& marks, const StripView& view, double x, double tolerancePx);

// Rewrites a mark's tag in the written form [mm:ss.xx] for `timeCs`, as one undo step; the line
// keeps its place in the text.
void RetimeTagMark(LyricBuffer& buffer, const TagMark& mark, int timeCs);

}  // namespace zv
