/*
 * Turns a word-timed line into plain text with time marks, and finds how far the karaoke fill
 * reaches at a playing time. ReadWordTiming removes each tag found by FindWordTags and records the
 * byte offset it had in the stripped text; SungPartAt works only on those marks.
 */
#include "lyric/word_timing.h"

#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

namespace zv {

WordTimedText ReadWordTiming(std::string_view text) {
  WordTimedText timed;
  std::size_t copied = 0;
  for (const TextSpan& tag : FindWordTags(text)) {
    timed.text.append(text.substr(copied, tag.offset - copied));
    timed.marks.push_back({timed.text.size(), TimeTagToCentiseconds(text.substr(tag.offset, tag.length), kWordTagBrackets)});
    copied = tag.offset + tag.length;
  }
  timed.text.append(text.substr(copied));
  return timed;
}

SungPart SungPartAt(const WordTimedText& timed, int time) {
  std::size_t current = timed.marks.size();
  for (std::size_t i = 0; i < timed.marks.size(); ++i) {
    // Keeps the last mark in written order whose time has come, not the latest time. With marks
    // 100, 300, 200 at time 250, index 2 is chosen.
    if (timed.marks[i].time <= time) current = i;
  }
  if (current == timed.marks.size()) return {};
  const WordMark& mark = timed.marks[current];
  if (current + 1 == timed.marks.size()) return {timed.text.size(), timed.text.size(), 1.0};
  const WordMark& next = timed.marks[current + 1];
  if (next.time <= mark.time) return {next.offset, next.offset, 1.0};
  return {mark.offset, next.offset, static_cast<double>(time - mark.time) / (next.time - mark.time)};
}

}  // namespace zv
