#pragma once
// The preview's line list: one entry per time tag in time order (the expanded split and sort),
// entries without text left out. Word tags stay only on the entry of the tag they were timed
// with. The list is kept from one change of the text to the next: a line is read again only
// when it changed, and the list is put in order from the lines' records.
#include <vector>

#include "lyric/lyric_buffer.h"
#include "lyric/sorting.h"
#include "mainwnd/logic/preview_geometry.h"

namespace zv {

class PreviewLineList {
 public:
  // Reads every line of `text`.
  void ReadAll(const LyricBuffer& text);
  // After a change of `text` that put `added` characters at `position` in place of others (as
  // QTextDocument::contentsChange tells it): reads the changed lines again. False, and nothing
  // read, when the change spans more lines than reading them all again later would cost.
  bool TextChanged(const LyricBuffer& text, long position, long added);
  int LineCount() const { return static_cast<int>(lines_.size()); }
  std::vector<PreviewEntry> Entries() const;

 private:
  static RecordList ReadLine(const LyricBuffer& text, int line);

  // Each line's records, their line numbers as they were read.
  std::vector<RecordList> lines_;
};

}  // namespace zv
