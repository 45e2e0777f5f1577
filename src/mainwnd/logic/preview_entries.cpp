#include "mainwnd/logic/preview_entries.h"

#include "lyric/sorting.h"

namespace zv {

std::vector<PreviewEntry> PreviewEntries(const LyricBuffer& text) {
  std::vector<TimedLineRecord> records;
  SplitLines(text, records);
  KeepWordTagsWithTheirTag(records);
  SortRecords(records);
  DropEmptyRecords(records);
  std::vector<PreviewEntry> entries;
  entries.reserve(records.size());
  for (TimedLineRecord& record : records)
    entries.push_back({!record.tag.empty(), record.time, record.Text()});
  return entries;
}

}  // namespace zv
