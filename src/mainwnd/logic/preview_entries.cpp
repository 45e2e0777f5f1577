#include "mainwnd/logic/preview_entries.h"

namespace zv {

RecordList PreviewLineList::ReadLine(const LyricBuffer& text, int line) {
  RecordList records;
  SplitLine(line, text.GetLine(line), records);
  KeepWordTagsWithTheirTag(records);
  // Trimmed now, so that the list only has to leave out what is empty; an empty record stays
  // until then, as its tag still places the untagged lines below it.
  TrimRecordTexts(records);
  return records;
}

void PreviewLineList::ReadAll(const LyricBuffer& text) {
  lines_.clear();
  const int count = text.GetLineCount();
  lines_.reserve(static_cast<std::size_t>(count));
  for (int line = 0; line < count; ++line) lines_.push_back(ReadLine(text, line));
}

bool PreviewLineList::TextChanged(const LyricBuffer& text, long position, long added) {
  constexpr int kMostLinesReadAtOnce = 64;
  const int first = text.LineFromChar(position);
  const int lastNow = text.LineFromChar(position + added);
  const int lastBefore = lastNow - (text.GetLineCount() - LineCount());
  if (lastNow - first >= kMostLinesReadAtOnce || lastBefore < first || lastBefore >= LineCount()) return false;
  const auto at = lines_.begin() + first;
  const int before = lastBefore - first + 1;
  const int now = lastNow - first + 1;
  if (now < before) lines_.erase(at + now, at + before);
  if (now > before) lines_.insert(at + before, static_cast<std::size_t>(now - before), RecordList());
  for (int line = first; line <= lastNow; ++line) lines_[static_cast<std::size_t>(line)] = ReadLine(text, line);
  return true;
}

std::vector<PreviewEntry> PreviewLineList::Entries() const {
  // The records are read where the lines keep them, in the order found for them.
  std::vector<const TimedLineRecord*> records;
  for (const RecordList& line : lines_) {
    for (const TimedLineRecord& record : line) records.push_back(&record);
  }
  const std::vector<std::uint32_t> order = OrderOfLines(lines_);
  std::vector<PreviewEntry> entries;
  entries.reserve(records.size());
  // Each line's records lie in memory of their own, far apart in time order: the record some
  // places ahead is asked for early, so that it is in the cache once its turn comes.
  constexpr std::size_t kAhead = 16;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k + kAhead < order.size()) __builtin_prefetch(records[order[k + kAhead]]);
    const TimedLineRecord& record = *records[order[k]];
    if (!record.text.Empty()) entries.emplace_back(record.IsTimed(), record.time, record.text);
  }
  return entries;
}

}  // namespace zv
