#pragma once
// Where replaying a line starts: a little before the time it is sung, so the ear catches it.
#include <optional>

#include "lyric/lyric_buffer.h"

namespace zv {

constexpr int kReplayLeadCentiseconds = 100;

// The time in centiseconds from which line `line` is replayed: one second before its first
// leading tag, not below 0. A line without a tag takes the tag of the nearest tagged line
// above it; none when no line up to it has a tag.
std::optional<int> ReplayStartCentiseconds(const LyricBuffer& buffer, int line);

}  // namespace zv
