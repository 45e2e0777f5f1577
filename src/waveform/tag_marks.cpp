/*
 * Turns a lyric buffer's leading time tags into TagMark records sorted by time, then answers view
 * queries on that sorted list with lower_bound: which marks to draw, and which mark lies under the
 * pointer. RetimeTagMark writes a new time back into the buffer at the mark's recorded line,
 * offset and length, so the marks must be rebuilt after the text changes.
 */
#include "waveform/tag_marks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "lyric/tag_nudge.h"
#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

namespace zv {
namespace {

// The first mark at or after `cs`.
std::size_t FirstFrom(const std::vector<TagMark>& marks, int cs) {
  return std::lower_bound(marks.begin(), marks.end(), cs,
                          [](const TagMark& mark, int time) { return mark.timeCs < time; }) -
         marks.begin();
}

}  // namespace

std::vector<TagMark> BuildTagMarks(const LyricBuffer& buffer) {
  std::vector<TagMark> marks;
  const int lines = buffer.GetLineCount();
  for (int line = 0; line < lines; ++line) {
    const std::string text = buffer.GetLine(line);
    const std::size_t tagsEnd = LeadingTimeTagsLength(text);
    // The label is the text a person reads: without the word tags of a word-timed line.
    std::string rest = StripWordTags(text).substr(tagsEnd);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.pop_back();
    // Each leading tag becomes its own mark, so a line with two tags appears twice, once at each
    // tag's offset, with the same label.
    for (std::size_t at = 0; at < tagsEnd;) {
      const std::size_t length = LeadingTimeTagLength(std::string_view(text).substr(at));
      marks.push_back({TimeTagToCentiseconds(std::string_view(text).substr(at, length)), line, at, length, rest});
      at += length;
    }
  }
  std::stable_sort(marks.begin(), marks.end(), [](const TagMark& a, const TagMark& b) { return a.timeCs < b.timeCs; });
  return marks;
}

std::vector<std::size_t> VisibleMarks(const std::vector<TagMark>& marks, const StripView& view) {
  std::vector<std::size_t> visible;
  long long lastColumn = -1;
  // Because the marks are sorted, the loop stops at the first mark past the view's end.
  for (std::size_t i = FirstFrom(marks, view.startCs); i < marks.size() && view.Shows(marks[i].timeCs); ++i) {
    const long long column = std::llround(std::floor(view.XOfTime(marks[i].timeCs)));
    if (column == lastColumn) continue;
    lastColumn = column;
    visible.push_back(i);
  }
  return visible;
}

int MarkAt(const std::vector<TagMark>& marks, const StripView& view, double x, double tolerancePx) {
  int best = -1;
  double bestDistance = tolerancePx;
  // Starting one centisecond before the time under the left edge of the tolerance covers a mark
  // that TimeOfX's rounding would otherwise skip.
  for (std::size_t i = FirstFrom(marks, view.TimeOfX(x - tolerancePx) - 1);
       i < marks.size() && view.XOfTime(marks[i].timeCs) <= x + tolerancePx; ++i) {
    const double distance = std::abs(view.XOfTime(marks[i].timeCs) - x);
    // A tie keeps the earlier mark; a later mark replaces it only when it is strictly closer.
    if (distance <= bestDistance && (best < 0 || distance < bestDistance)) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

void RetimeTagMark(LyricBuffer& buffer, const TagMark& mark, int timeCs) {
  RewriteLineTag(buffer, mark.line, mark.offset, mark.length, FormatCentisecondsTag(timeCs));
}

}  // namespace zv
