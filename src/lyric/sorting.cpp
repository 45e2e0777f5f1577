#include "lyric/sorting.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "lyric/side_by_side.h"
#include "lyric/text_numbering.h"
#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

namespace zv {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// From how many records on the parts of a sort that read the records apart are worth a thread
// each: some milliseconds of work, where starting a thread takes some tens of microseconds.
constexpr std::size_t kRecordsWorthAThread = std::size_t{1} << 14;

// A record's place in the order in one word: its time in the order, counted from INT_MIN, above
// its index in the list. Eight bytes a record, where a sort moves every key a few times.
using SortKey = std::uint64_t;
constexpr int kIndexBits = 32;

std::size_t IndexOf(SortKey key) { return static_cast<std::uint32_t>(key); }

// Asks for both ends of the record at `index` (a record may cross a cache line), so that it is in
// the cache by the time it is read: records taken in time order lie far apart in line order.
void AskForRecord(const RecordList& list, std::size_t index) {
  const char* record = reinterpret_cast<const char*>(&list[index]);
  __builtin_prefetch(record);
  __builtin_prefetch(record + sizeof(TimedLineRecord) - 1);
}

// Record times are ints. An untagged record above every tagged one goes just before the earliest:
// it takes INT_MIN, and since such records come before every tagged one in the list, they still
// come first among records of that time.
SortKey MakeKey(long long time, std::size_t index) {
  const auto fromEarliest = static_cast<std::uint64_t>(std::max<long long>(time, INT_MIN) - INT_MIN);
  return (fromEarliest << kIndexBits) | index;
}

// Makes the keys of records taken in the order of their lines, one record after another.
class LineOrderKeys {
 public:
  // The key of `record`, the one after those given so far, which starts a line of its own or goes
  // on the line of the one before.
  SortKey Next(const TimedLineRecord& record, bool startsLine, std::size_t index) {
    if (startsLine) latestAbove_ = latestSoFar_;
    if (record.IsTimed()) latestSoFar_ = std::max<long long>(latestSoFar_, record.time);
    return MakeKey(record.IsTimed() ? record.time : latestAbove_, index);
  }

 private:
  long long latestAbove_ = INT_MIN;  // the latest time on the lines above the record's
  long long latestSoFar_ = INT_MIN;  // the same with the record's own line so far
};

// The keys of the records taken in the order `recordAt(k)` gives, into `keys`; false, as soon as
// that order turns out not to be by line.
template <typename RecordAt>
bool KeysInLineOrder(const RecordList& list, RecordAt recordAt, std::vector<SortKey>& keys) {
  keys.clear();
  keys.reserve(list.size());
  LineOrderKeys lineOrder;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::size_t i = recordAt(k);
    const int previousLine = k > 0 ? list[recordAt(k - 1)].line : list[i].line;
    if (list[i].line < previousLine) return false;
    keys.push_back(lineOrder.Next(list[i], list[i].line != previousLine, i));
  }
  return true;
}

// The keys of the records in the order of their lines, and of their indexes within a line.
std::vector<SortKey> SortKeys(const RecordList& list) {
  if (list.size() > UINT32_MAX) throw std::length_error("more records than a sort can count");
  // Records come in line order nearly always; only otherwise are their indexes put in it.
  std::vector<SortKey> keys;
  if (KeysInLineOrder(list, [](std::size_t k) { return k; }, keys)) return keys;
  std::vector<std::size_t> byLine(list.size());
  std::iota(byLine.begin(), byLine.end(), 0);
  std::stable_sort(byLine.begin(), byLine.end(),
                   [&list](std::size_t a, std::size_t b) { return list[a].line < list[b].line; });
  KeysInLineOrder(list, [&byLine](std::size_t k) { return byLine[k]; }, keys);
  return keys;
}

// Orders keys by time and keeps the order they came in among equal times. A radix sort on the
// distance from the earliest time, 11 bits a pass, each pass a move of every key: where a
// comparison sort takes some twenty comparisons a key, a lyric's times (a few million
// centiseconds apart) take two passes, and three cover any two times of the records. The counts
// of every pass are made in one look at the keys.
void StableSortByTime(std::vector<SortKey>& keys) {
  const std::size_t count = keys.size();
  if (count < 2) return;
  // A lyric sorted before, or written in time order, is in order already: the keys came in the
  // order of the records, so they are in order exactly when the times are. The time is the high
  // word of a key, so keys order as their times do.
  bool inOrder = true;
  SortKey earliest = keys[0];
  SortKey latest = keys[0];
  for (std::size_t k = 1; k < count; ++k) {
    inOrder = inOrder && keys[k - 1] <= keys[k];
    earliest = std::min(earliest, keys[k]);
    latest = std::max(latest, keys[k]);
  }
  if (inOrder) return;
  const std::uint64_t base = earliest >> kIndexBits;
  const std::uint64_t spread = (latest >> kIndexBits) - base;
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  constexpr int kMostPasses = (64 - kIndexBits + kDigitBits - 1) / kDigitBits;
  int passes = 0;
  while (passes < kMostPasses && (spread >> (passes * kDigitBits)) != 0) ++passes;
  const auto digit = [base](SortKey key, int pass) {
    return static_cast<std::size_t>((((key >> kIndexBits) - base) >> (pass * kDigitBits)) & (kDigits - 1));
  };
  std::vector<std::size_t> place(static_cast<std::size_t>(passes) * kDigits);
  for (std::size_t k = 0; k < count; ++k) {
    for (int pass = 0; pass < passes; ++pass) ++place[pass * kDigits + digit(keys[k], pass)];
  }
  // Each pass moves the keys from one array into the other; the second is only written, so it
  // is not filled first.
  std::unique_ptr<SortKey[]> spare(new SortKey[count]);
  SortKey* from = keys.data();
  SortKey* to = spare.get();
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const placeOf = place.data() + pass * kDigits;
    std::exclusive_scan(placeOf, placeOf + kDigits, placeOf, std::size_t{0});
    for (std::size_t k = 0; k < count; ++k) to[placeOf[digit(from[k], pass)]++] = from[k];
    std::swap(from, to);
  }
  if (from != keys.data()) std::copy(from, from + count, keys.data());
}

// The keys of the records, in the order the records go: by time, then by line and index.
std::vector<SortKey> SortedKeys(const RecordList& list) {
  std::vector<SortKey> keys = SortKeys(list);
  StableSortByTime(keys);
  return keys;
}

// The indexes the keys hold, in the keys' order.
std::vector<std::uint32_t> IndexesOf(const std::vector<SortKey>& keys) {
  std::vector<std::uint32_t> indexes;
  indexes.reserve(keys.size());
  for (SortKey key : keys) indexes.push_back(static_cast<std::uint32_t>(IndexOf(key)));
  return indexes;
}

constexpr std::uint32_t kNoClass = UINT32_MAX;

// The records' texts told apart: for each record, the number of its text among the different
// texts of the timed records, counted in list order; kNoClass for an untagged record, which is
// never merged. Found in list order, so the texts are read as they lie in memory, and the records
// of one line, which share their text, number it once. Numbered densely, so that what is kept for
// each text is as small as the count of texts, which repeated lines make far smaller than the
// count of records.
struct TextClassList {
  std::vector<std::uint32_t> ofRecord;
  std::vector<std::uint32_t> recordCount;  // by text: how many records have it
  std::vector<std::uint32_t> tagBytes;     // by text: the bytes of its records' tags, all together
};

TextClassList TextClasses(const RecordList& list) {
  TextClassList classes;
  classes.ofRecord.assign(list.size(), kNoClass);
  TextNumbering numbering;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].IsTimed()) continue;
    const bool sameLine = i > 0 && list[i - 1].IsTimed() && list[i - 1].text.SameAs(list[i].text);
    const std::uint32_t textClass = sameLine ? classes.ofRecord[i - 1] : numbering.NumberOf(list[i].Text());
    if (textClass == classes.recordCount.size()) {
      classes.recordCount.push_back(0);
      classes.tagBytes.push_back(0);
    }
    ++classes.recordCount[textClass];
    classes.tagBytes[textClass] += static_cast<std::uint32_t>(list[i].Tag().size());
    classes.ofRecord[i] = textClass;
  }
  return classes;
}

// Moves the records into `merged` in the order of the sorted keys, records of equal text merged
// into the first of them with the tags in sorted order. Expected linear time besides the sort.
void MergeByText(RecordList& list, RecordList& merged) {
  // The texts told apart and the order found, both only reading the records, at once.
  TextClassList classes;
  std::vector<SortKey> keys;
  RunSideBySide(
      list.size() >= kRecordsWorthAThread, [&] { classes = TextClasses(list); }, [&] { keys = SortedKeys(list); });
  const std::size_t texts = classes.recordCount.size();
  // The tags of every text with more than one record go into one block, each text's tags in a
  // part of their exact size, made when its second record comes: the first record's tag is copied
  // there, the record views the part, and each later tag is copied after the one before. So each
  // tag is copied once, and no text costs an allocation of its own.
  std::size_t gatheredBytes = 0;
  for (std::size_t text = 0; text < texts; ++text) {
    if (classes.recordCount[text] > 1) gatheredBytes += classes.tagBytes[text];
  }
  char* gathered = nullptr;
  const LineText gatheredTags = gatheredBytes > 0 ? LineText::Unwritten(gatheredBytes, gathered) : LineText();
  std::size_t gatheredEnd = 0;
  // For each text, where its first record went in `merged` (kNoClass while none has), and where
  // its next tag goes in the block (0 while it has no part there).
  std::vector<std::uint32_t> mergedAt(texts, kNoClass);
  std::vector<std::size_t> nextTagAt(texts, 0);
  // Room for every record at once: room never written costs no memory, while a list grown by
  // doubling is copied again and again into memory touched afresh when few texts repeat.
  merged.reserve(merged.size() + list.size());
  // The records lie in line order, so taking them in time order jumps about in memory: the record
  // some places ahead is asked for early, so that it is in the cache once its turn comes, and the
  // characters of its tag (found in the record, there by then) half as many places ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k + kAhead < keys.size()) AskForRecord(list, IndexOf(keys[k + kAhead]));
    if (k + kAhead / 2 < keys.size()) __builtin_prefetch(list[IndexOf(keys[k + kAhead / 2])].Tag().data());
    const std::size_t index = IndexOf(keys[k]);
    TimedLineRecord& record = list[index];
    const std::uint32_t textClass = classes.ofRecord[index];
    if (textClass == kNoClass || mergedAt[textClass] == kNoClass) {
      merged.push_back(std::move(record));
      if (textClass != kNoClass) mergedAt[textClass] = static_cast<std::uint32_t>(merged.size() - 1);
      continue;
    }
    std::size_t& at = nextTagAt[textClass];
    if (at == 0) {
      TimedLineRecord& first = merged[mergedAt[textClass]];
      const std::string_view firstTag = first.Tag();
      std::copy(firstTag.begin(), firstTag.end(), gathered + gatheredEnd);
      at = gatheredEnd + firstTag.size();
      first.tag = gatheredTags.Part(gatheredEnd, classes.tagBytes[textClass]);
      gatheredEnd += classes.tagBytes[textClass];
    }
    const std::string_view tag = record.Tag();
    std::copy(tag.begin(), tag.end(), gathered + at);
    at += tag.size();
  }
}

// Writes the records from `first` to `end` at `at`, each as its tag, its text and "\r\n".
void WriteRecords(const RecordList& list, std::size_t first, std::size_t end, char* at) {
  // The texts lie in line order and are written in time order: the characters of a record some
  // places ahead (its tag, and the end of its text, which may lie in the next cache line) are
  // asked for early, so that they are in the cache once their turn comes.
  constexpr std::size_t kCharactersAhead = 16;
  for (std::size_t i = first; i < end; ++i) {
    if (i + kCharactersAhead < end) {
      const TimedLineRecord& ahead = list[i + kCharactersAhead];
      const std::string_view text = ahead.Text();
      __builtin_prefetch(ahead.Tag().empty() ? text.data() : ahead.Tag().data());
      __builtin_prefetch(text.data() + text.size());
    }
    const std::string_view tag = list[i].Tag();
    const std::string_view text = list[i].Text();
    at = std::copy(tag.begin(), tag.end(), at);
    at = std::copy(text.begin(), text.end(), at);
    at[0] = '\r';
    at[1] = '\n';
    at += 2;
  }
}

// The text of the records, one line each. Its size is added up first, so that it gets its room
// at once, not filled first; the records of a large list are written in two halves at once, each
// into its part, so that the fresh memory under each half is also made ready at once.
LineText RecordsText(const RecordList& list) {
  const auto lineSize = [](const TimedLineRecord& record) { return record.Tag().size() + record.Text().size() + 2; };
  const std::size_t half = list.size() / 2;
  std::size_t firstHalfSize = 0;
  for (std::size_t i = 0; i < half; ++i) firstHalfSize += lineSize(list[i]);
  std::size_t size = firstHalfSize;
  for (std::size_t i = half; i < list.size(); ++i) size += lineSize(list[i]);
  char* bytes = nullptr;
  LineText text = LineText::Unwritten(size, bytes);
  RunSideBySide(
      list.size() >= kRecordsWorthAThread, [&] { WriteRecords(list, 0, half, bytes); },
      [&] { WriteRecords(list, half, list.size(), bytes + firstHalfSize); });
  return text;
}

}  // namespace

namespace {

// The record of a line (one per tag) whose tag the line's word tags were timed with: the latest
// tag not after the first word tag, as the tags of a line need not stand in time order (a tag
// added later goes in front); the first tag when every tag is later.
std::size_t RecordOfWordTags(const RecordList& list, std::size_t first, std::size_t end, int firstWordTime) {
  std::size_t keeper = first;
  for (std::size_t i = first; i < end; ++i) {
    const int time = list[i].time;
    if (time <= firstWordTime && (list[keeper].time > firstWordTime || time > list[keeper].time)) keeper = i;
  }
  return keeper;
}

// KeepWordTagsWithTheirTag for the records from `first` to `end`, those of one line.
void KeepLineWordTagsWithTheirTag(RecordList& list, std::size_t first, std::size_t end) {
  const std::string_view text = list[first].Text();
  const std::vector<TextSpan> wordTags = FindWordTags(text);
  if (wordTags.empty()) return;
  const std::string_view firstWordTag = text.substr(wordTags[0].offset, wordTags[0].length);
  const int firstWordTime = TimeTagToCentiseconds(firstWordTag, kWordTagBrackets);
  const std::size_t keeper = RecordOfWordTags(list, first, end, firstWordTime);
  const LineText stripped(StripWordTags(text));
  // Text that reads as a line tag once the word tags are out ("<00:01.00>[00:02.00]x") would
  // give the copies a tag of their own: such a line keeps its text as written.
  if (LeadingTimeTagLength(stripped.View()) != 0) return;
  for (std::size_t i = first; i < end; ++i) {
    if (i != keeper) list[i].text = stripped;
  }
}

// Appends the records of the line numbered `index`: one for each of its leading tags, or one
// untagged record when it has none. Their tags and texts are parts of the line; the text is the
// line after its tags with trailing CR and LF removed.
void AppendLineRecords(int index, const LineText& text, RecordList& list, LineWordTags wordTags) {
  std::string_view line = text.View();
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  const std::size_t first = list.size();
  std::size_t at = 0;
  for (LeadingTimeTag tag = ReadLeadingTimeTag(line); tag.length != 0; tag = ReadLeadingTimeTag(line)) {
    list.emplace_back(index, text.Part(at, tag.length), tag.centiseconds, LineText());
    line.remove_prefix(tag.length);
    at += tag.length;
  }
  if (list.size() == first) list.emplace_back(index, LineText(), NoTime, LineText());
  // The last record takes the text itself, the others a copy: the fewer copies, the fewer counts
  // of the line's block made and dropped.
  LineText lineText = text.Part(at, line.size());
  for (std::size_t record = first; record + 1 < list.size(); ++record) list[record].text = lineText;
  list.back().text = std::move(lineText);
  if (wordTags == LineWordTags::WithTheirTag && list.size() - first > 1) {
    KeepLineWordTagsWithTheirTag(list, first, list.size());
  }
}

}  // namespace

void SplitLines(const LyricBuffer& buffer, RecordList& list, LineWordTags wordTags) {
  // Room for two records a line: more than most lyrics need, and room never written costs no
  // memory, while growing the list would copy every record into memory touched afresh. The
  // records' tags and texts view the lines' bytes, which the buffer shares or encodes once.
  list.reserve(list.size() + 2 * static_cast<std::size_t>(buffer.GetLineCount()));
  int index = 0;
  buffer.ViewLines([&](const LineText& line) { AppendLineRecords(index++, line, list, wordTags); });
}

void SplitLine(int index, std::string_view line, RecordList& list) {
  AppendLineRecords(index, LineText(std::string(line)), list, LineWordTags::AsWritten);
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

void KeepWordTagsWithTheirTag(RecordList& list) {
  for (std::size_t first = 0; first < list.size();) {
    std::size_t end = first + 1;
    while (end < list.size() && list[end].line == list[first].line) ++end;
    if (end - first > 1) KeepLineWordTagsWithTheirTag(list, first, end);
    first = end;
  }
}

void SortRecords(RecordList& list) {
  // The records are moved where they go in place, cycle by cycle of the order, not gathered into
  // a new list: that would be a second copy of every record, in memory touched afresh. `from`
  // holds, for each place, the record that goes there; a place that holds its own index is done.
  std::vector<std::uint32_t> from = IndexesOf(SortedKeys(list));
  // A cycle visits the records in an order of its own, far apart: the walk looks some steps
  // ahead along the cycle (`from` is small enough to stay in the cache) and asks for the record
  // there early, so that it is in the cache once its turn comes.
  constexpr int kAhead = 16;
  for (std::size_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    std::size_t ahead = start;
    for (int step = 0; step < kAhead && (step == 0 || ahead != start); ++step) {
      ahead = from[ahead];
      AskForRecord(list, ahead);
    }
    TimedLineRecord held = std::move(list[start]);
    std::size_t to = start;
    while (from[to] != start) {
      const std::size_t next = from[to];
      if (ahead != start) {
        ahead = from[ahead];
        AskForRecord(list, ahead);
      }
      list[to] = std::move(list[next]);
      from[to] = static_cast<std::uint32_t>(to);
      to = next;
    }
    list[to] = std::move(held);
    from[to] = static_cast<std::uint32_t>(to);
  }
}

std::vector<std::uint32_t> OrderOfLines(const std::vector<RecordList>& lines) {
  std::vector<SortKey> keys;
  LineOrderKeys lineOrder;
  for (const RecordList& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (keys.size() == UINT32_MAX) throw std::length_error("more records than a sort can count");
      keys.push_back(lineOrder.Next(line[i], i == 0, keys.size()));
    }
  }
  StableSortByTime(keys);
  return IndexesOf(keys);
}

void DropEmptyRecords(RecordList& list) {
  TrimRecordTexts(list);
  list.erase(std::remove_if(list.begin(), list.end(), [](const TimedLineRecord& r) { return r.Text().empty(); }),
             list.end());
}

void TrimRecordTexts(RecordList& list) {
  for (TimedLineRecord& record : list) {
    const std::string_view text = record.Text();
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) --last;
    record.text = record.text.Part(first, last - first);
  }
}

void SortLyric(LyricBuffer& buffer, int mode, RecordList& processList) {
  processList.clear();
  if (mode == kSortCompressed) {
    RecordList records;
    SplitLines(buffer, records);
    DropEndOfTextLine(buffer, records);
    MergeByText(records, processList);
  } else if (mode == kSortExpanded) {
    SplitLines(buffer, processList, LineWordTags::WithTheirTag);
    DropEndOfTextLine(buffer, processList);
    SortRecords(processList);
  } else {
    return;
  }
  // Every record is written as a line of its own, ended with CR LF.
  buffer.StreamInWholeCrLf(RecordsText(processList), processList.size());
}

}  // namespace zv
