#pragma once
// The preview's line list, built anew from the editor text for every picture: one entry per
// time tag in time order (the expanded split and sort), entries without text left out. Word tags
// stay only on the entry of the tag they were timed with.
#include <vector>

#include "lyric/lyric_buffer.h"
#include "mainwnd/logic/preview_geometry.h"

namespace zv {

std::vector<PreviewEntry> PreviewEntries(const LyricBuffer& text);

}  // namespace zv
