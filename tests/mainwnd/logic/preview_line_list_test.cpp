#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "lyric/text_buffer.h"
#include "mainwnd/logic/preview_entries.h"

namespace zv {
namespace {

using Fields = std::vector<std::tuple<bool, int, std::string>>;

Fields FieldsOf(const std::vector<PreviewEntry>& entries) {
  Fields fields;
  for (const PreviewEntry& entry : entries) fields.emplace_back(entry.tagged, entry.time, std::string(entry.text.View()));
  return fields;
}

// The list as the expanded sort makes it of the whole text, empty entries left out.
Fields ReadAnew(const LyricBuffer& text) {
  RecordList records;
  SplitLines(text, records);
  KeepWordTagsWithTheirTag(records);
  SortRecords(records);
  DropEmptyRecords(records);
  Fields fields;
  for (const TimedLineRecord& record : records) fields.emplace_back(record.IsTimed(), record.time, record.Text());
  return fields;
}

// The list kept through random edits, each line read again only when it changed, equals the list
// read anew from the text: in order, with untagged lines after the latest tag above them, word
// tags with their tag and empty entries left out.
TEST(PreviewLineListTest, KeptThroughEditsEqualsTheListReadAnew) {
  const std::string pieces[] = {"[00:01.00]", "[00:02.50]", "\r\n", "a", " ", "<00:01.20>w", "\xD6\xD0", "[ti:x]", "",
                                "\r\n\r\n[00:00.50]b\r\nc\r\n"};
  std::mt19937 random(5);
  TextBuffer text;
  text.ReplaceSelection("[00:03.00]x\r\nuntagged\r\n[00:01.00][00:04.00]<00:01.50>y z\r\n[00:02.00]\r\nw\r\n", false);
  PreviewLineList list;
  list.ReadAll(text);
  for (int round = 0; round < 500; ++round) {
    const long length = text.GetTextLength();
    const long start = static_cast<long>(random() % static_cast<unsigned long>(length + 1));
    const long end = std::min(length, start + static_cast<long>(random() % 12));
    text.SetSel(start, end);
    text.ReplaceSelection(pieces[random() % std::size(pieces)], true);
    const long added = text.GetTextLength() - length + (end - start);
    if (!list.TextChanged(text, start, added)) list.ReadAll(text);
    ASSERT_EQ(FieldsOf(list.Entries()), ReadAnew(text)) << round;
  }
}

}  // namespace
}  // namespace zv
