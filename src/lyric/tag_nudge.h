#pragma once
// Nudging a tag: moving the first leading tag of the caret line by a few milliseconds, to fix a
// tag that is slightly off without retyping it.
#include <optional>
#include <string>
#include <string_view>

#include "lyric/lyric_buffer.h"

namespace zv {

// The first leading tag of a line, moved.
struct NudgedTag {
  std::size_t oldBytes = 0;  // the length of the tag it replaces
  std::string tag;           // the moved tag, in the written form [mm:ss.xx]
};

// The first leading tag of `line` moved by `milliseconds` (to the hundredth, toward zero), never
// below [00:00.00]; a loosely written tag such as [0:5.5 ] comes out in the written form. None
// when the line has no leading tag.
std::optional<NudgedTag> NudgeLeadingTag(std::string_view line, int milliseconds);

// Rewrites the `oldBytes` bytes at byte `offset` of `line` as `tag`, as one undo step; the
// selection keeps covering the same characters. Nothing happens when the bytes are `tag`
// already or lie past the line.
void RewriteLineTag(LyricBuffer& buffer, int line, std::size_t offset, std::size_t oldBytes, const std::string& tag,
                    UndoJoin join = UndoJoin::kNever);

// Nudges the first leading tag of the caret line as one undo step; nudges of the same tag that
// follow one another undo together. The selection keeps covering the same characters. A line
// without a tag stays as it is.
void NudgeTimeTag(LyricBuffer& buffer, int milliseconds);

}  // namespace zv
