#include "mainwnd/logic/preview_geometry.h"

namespace zv {
namespace {

struct CurrentLine {
  long long index = -1;
  long long time = 0;
  long long nextTime = 0;
  bool valid = false;
};

// The entry sung at `t` and the times that bound it. Untagged lines before the first tag are
// spaced evenly, by the song's length over the entries when the list starts with a tag (or has
// none), else by the first tag's time over its index.
CurrentLine FindCurrentLine(const std::vector<PreviewEntry>& entries, long long t, long long durationCs) {
  CurrentLine line;
  long long firstTagged = -1;
  long long firstTime = 0;
  bool hasNext = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].tagged) continue;
    if (firstTagged < 0) {
      firstTagged = static_cast<long long>(i);
      firstTime = entries[i].time;
    }
    if (entries[i].time > t) {
      line.nextTime = entries[i].time;
      hasNext = true;
      break;
    }
    line.index = static_cast<long long>(i);
    line.time = entries[i].time;
  }

  if (line.index < 0) {
    const long long spacing = firstTagged <= 0 ? durationCs / static_cast<long long>(entries.size())
                                               : firstTime / firstTagged;
    if (spacing <= 0 || t < 0) return line;
    line.index = t / spacing;
    line.time = spacing * line.index;
    line.nextTime = spacing * (line.index + 1);
  } else if (!hasNext) {
    line.nextTime = durationCs;
  }
  line.valid = line.index < static_cast<long long>(entries.size()) && line.nextTime > line.time;
  return line;
}

}  // namespace

std::vector<PreviewLine> LayoutPreview(const std::vector<PreviewEntry>& entries, int t, int paneHeight,
                                       int durationCs) {
  std::vector<PreviewLine> lines;
  if (entries.empty()) return lines;
  const CurrentLine current = FindCurrentLine(entries, t, durationCs);
  if (!current.valid) return lines;

  const int fitting = (paneHeight - kPreviewUnusedHeight) / kPreviewLineHeight;
  const int half = (fitting - 1) / 2;
  const int index = static_cast<int>(current.index);
  const int first = index - half < 0 ? 0 : index - half;
  const int lastIndex = static_cast<int>(entries.size()) - 1;
  const int last = index + half > lastIndex ? lastIndex : index + half;

  const long long y = paneHeight / 2 - (t - current.time) * kPreviewLineHeight / (current.nextTime - current.time);
  const int top = static_cast<int>(y);
  lines.push_back({index, top, true});
  for (int i = index - 1; i >= first; --i) lines.push_back({i, top - (index - i) * kPreviewLineHeight, false});
  for (int i = index + 1; i <= last; ++i) lines.push_back({i, top + (i - index) * kPreviewLineHeight, false});
  return lines;
}

}  // namespace zv
