/*
 * Walks up from a line to the nearest line with a leading time tag and returns that tag's time
 * less the replay lead, floored at 0.
 */
#include "lyric/replay_start.h"

#include <algorithm>
#include <string>

#include "lyric/time_tag.h"

namespace zv {

std::optional<int> ReplayStartCentiseconds(const LyricBuffer& buffer, int line) {
  for (int i = std::min(line, buffer.GetLineCount() - 1); i >= 0; --i) {
    const std::string text = buffer.GetLine(i);
    const std::size_t length = LeadingTimeTagLength(text);
    if (length == 0) continue;
    const int time = TimeTagToCentiseconds(std::string_view(text).substr(0, length));
    // A time of 1234 gives 1134; a time of 50 gives 0.
    return time > kReplayLeadCentiseconds ? time - kReplayLeadCentiseconds : 0;
  }
  return std::nullopt;
}

}  // namespace zv
