#include "lyric/sorting.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "lyric/time_tag.h"

namespace zv {
namespace {

bool IsTimed(const TimedLineRecord& record) { return !record.tag.empty(); }

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct SortKey {
  long long time;
  int line;
  std::size_t index;

  bool operator<(const SortKey& other) const {
    if (time != other.time) return time < other.time;
    if (line != other.line) return line < other.line;
    return index < other.index;
  }
};

std::vector<SortKey> SortKeys(const RecordList& list) {
  std::vector<std::size_t> byLine(list.size());
  std::iota(byLine.begin(), byLine.end(), 0);
  std::stable_sort(byLine.begin(), byLine.end(),
                   [&list](std::size_t a, std::size_t b) { return list[a].line < list[b].line; });
  std::vector<SortKey> keys(list.size());
  long long latestAbove = LLONG_MIN;  // before every timed record
  for (std::size_t group = 0; group < byLine.size();) {
    std::size_t groupEnd = group;
    long long latestInLine = latestAbove;
    for (; groupEnd < byLine.size() && list[byLine[groupEnd]].line == list[byLine[group]].line; ++groupEnd) {
      std::size_t i = byLine[groupEnd];
      keys[i] = {IsTimed(list[i]) ? list[i].time : latestAbove, list[i].line, i};
      if (IsTimed(list[i])) latestInLine = std::max<long long>(latestInLine, list[i].time);
    }
    latestAbove = latestInLine;
    group = groupEnd;
  }
  return keys;
}

// Merges records of equal text into the first of them, tags in sorted order; untagged records
// are never merged. Expected linear time: the first record of each text is found by hash.
void MergeByText(RecordList& sorted, RecordList& merged) {
  merged.reserve(sorted.size());  // texts stay in place, so the views below stay valid
  std::unordered_map<std::string_view, std::size_t> firstOfText;
  firstOfText.reserve(sorted.size());
  for (TimedLineRecord& record : sorted) {
    if (IsTimed(record)) {
      auto found = firstOfText.find(record.text);
      if (found != firstOfText.end()) {
        merged[found->second].tag += record.tag;
        continue;
      }
    }
    merged.push_back(std::move(record));
    if (IsTimed(merged.back())) firstOfText.emplace(merged.back().text, merged.size() - 1);
  }
}

// Hands out the records as tag + text + "\r\n", filling each request; a record longer than a
// request continues in the next one.
class RecordProducer {
 public:
  explicit RecordProducer(const RecordList& list) : list_(list) {}

  int operator()(std::FILE*, char* buffer, long count, long* transferred) {
    long filled = 0;
    while (filled < count && next_ < list_.size()) {
      if (offset_ == 0) current_ = list_[next_].tag + list_[next_].text + "\r\n";
      std::size_t piece = std::min(current_.size() - offset_, static_cast<std::size_t>(count - filled));
      std::copy_n(current_.data() + offset_, piece, buffer + filled);
      filled += static_cast<long>(piece);
      offset_ += piece;
      if (offset_ == current_.size()) {
        offset_ = 0;
        ++next_;
      }
    }
    *transferred = filled;
    return 0;
  }

 private:
  const RecordList& list_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;
  std::string current_;
};

}  // namespace

void SplitLines(const LyricBuffer& buffer, RecordList& list) {
  int lines = buffer.GetLineCount();
  std::vector<std::string_view> tags;
  for (int i = 0; i < lines; ++i) {
    std::string line = buffer.GetLine(i);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::string_view rest = line;
    tags.clear();
    while (std::size_t length = LeadingTimeTagLength(rest)) {
      tags.push_back(rest.substr(0, length));
      rest.remove_prefix(length);
    }
    if (tags.empty()) {
      list.push_back({i, std::string(), NoTime, std::move(line)});
      continue;
    }
    for (std::string_view tag : tags) list.push_back({i, std::string(tag), TimeTagToCentiseconds(tag), std::string(rest)});
  }
}

namespace {

// The empty line after a final line break is where the rewritten text ends anyway, since every
// record is written with CR LF; taken as a record of its own it would add one more empty line to
// the text on every sort. Expects the records of SplitLines, in line order.
void DropEndOfTextLine(const LyricBuffer& buffer, RecordList& list) {
  int lastLine = buffer.GetLineCount() - 1;
  if (lastLine > 0 && !list.empty() && list.back().line == lastLine && buffer.GetLine(lastLine).empty()) {
    list.pop_back();
  }
}

}  // namespace

void SortRecords(RecordList& list) {
  std::vector<SortKey> keys = SortKeys(list);
  std::sort(keys.begin(), keys.end());
  RecordList sorted;
  sorted.reserve(list.size());
  for (const SortKey& key : keys) sorted.push_back(std::move(list[key.index]));
  list.swap(sorted);
}

void DropEmptyRecords(RecordList& list) {
  for (TimedLineRecord& record : list) {
    std::string& text = record.text;
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) --last;
    text = text.substr(first, last - first);
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const TimedLineRecord& r) { return r.text.empty(); }),
             list.end());
}

void SortLyric(LyricBuffer& buffer, int mode, RecordList& processList) {
  processList.clear();
  if (mode == kSortCompressed) {
    RecordList sorted;
    SplitLines(buffer, sorted);
    DropEndOfTextLine(buffer, sorted);
    SortRecords(sorted);
    MergeByText(sorted, processList);
  } else if (mode == kSortExpanded) {
    SplitLines(buffer, processList);
    DropEndOfTextLine(buffer, processList);
    SortRecords(processList);
  } else {
    return;
  }
  RecordProducer producer(processList);
  buffer.StreamInText([&producer](std::FILE* f, char* b, long c, long* t) { return producer(f, b, c, t); });
  buffer.SetModify(false);
}

}  // namespace zv
