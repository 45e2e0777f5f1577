#pragma once
// Sorting the lyric by time: one record per tag of a line (or one for an untagged line), ordered
// and written back either compressed (one line per text, all its tags in front) or expanded (one
// line per tag).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lyric/line_text.h"
#include "lyric/lyric_buffer.h"

namespace zv {

constexpr int NoTime = -10000;

struct TimedLineRecord {
  TimedLineRecord() = default;
  TimedLineRecord(int line, LineText tag, int time, LineText text)
      : line(line), time(time), tag(std::move(tag)), text(std::move(text)) {}
  // A record holding copies of the tag and the text.
  TimedLineRecord(int line, std::string_view tag, int time, std::string_view text)
      : TimedLineRecord(line, tag.empty() ? LineText() : LineText(std::string(tag)), time, LineText(std::string(text))) {}

  std::string_view Tag() const { return tag.View(); }
  std::string_view Text() const { return text.View(); }
  bool IsTimed() const { return !tag.Empty(); }

  int line = 0;       // editor line it came from
  int time = NoTime;  // TimeTagToCentiseconds of the tag; NoTime when untagged
  // The tag as written, a view into the characters of its line; empty for an untagged line;
  // merged tags, in a block of their own, after a compressed sort. A view, not a string of its
  // own: the records of a lyric are many, and each byte of a record is one more for every sort to
  // move.
  LineText tag;
  LineText text;  // the line after its leading tags, trailing CR and LF removed
};

using RecordList = std::vector<TimedLineRecord>;

enum SortModes : int { kSortNone = 0, kSortCompressed = 1, kSortExpanded = 2 };

// What SplitLines does with the word tags of a line of several tags.
enum class LineWordTags {
  AsWritten,     // every record keeps them
  WithTheirTag,  // as KeepWordTagsWithTheirTag leaves them, line by line as the line is split
};

// Appends the records of every line of the buffer. Lines are taken whole, however long.
void SplitLines(const LyricBuffer& buffer, RecordList& list, LineWordTags wordTags = LineWordTags::AsWritten);
// Appends the records of one line, the line numbered `index`.
void SplitLine(int index, std::string_view line, RecordList& list);

// Of the records of a word-timed line only the one with the tag its word tags were timed with
// (the latest tag not after the first word tag, else the first tag) keeps them; the others take
// the text without word tags, so that no word tag claims a time its line does not have.
// Expects the records of SplitLines.
void KeepWordTagsWithTheirTag(RecordList& list);

// Orders timed records by time. An untagged record sorts as if it carried the latest time
// among the timed records on the lines above it (before every timed record when there is
// none); ties go by line, then by the order in the list. So untagged lines at the top stay at
// the top, a trailing empty line stays last, and the order is total and deterministic.
void SortRecords(RecordList& list);

// The order SortRecords gives the records of `lines`, each the records of a line, taken as one
// list line after line (the line numbers the records hold are not read): the indexes of the
// records in that list, in that order.
std::vector<std::uint32_t> OrderOfLines(const std::vector<RecordList>& lines);

// Trims white space from both ends of every record's text (records that shared a text still share
// it) and erases the records whose text is then empty.
void DropEmptyRecords(RecordList& list);
// The first half of DropEmptyRecords: the trimming alone.
void TrimRecordTexts(RecordList& list);

// Mode 1 compressed, 2 expanded: rewrites the whole text sorted, with every record a line
// ending in "\r\n", handed to the buffer whole; the modified flag stays as it was. Word tags stay
// with the tag they were timed with: a compressed line keeps them (lines differing in them are not
// merged), and of the expanded copies of a line only the one with that tag keeps them.
// `processList` receives the records written. Any other mode only clears `processList`.
void SortLyric(LyricBuffer& buffer, int mode, RecordList& processList);

}  // namespace zv
