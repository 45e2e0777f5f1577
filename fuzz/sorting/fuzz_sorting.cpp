// Sorting any text: every record comes back, with its tag and its text, in both modes; the
// expanded sort may take the word tags out of a text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "lyric/sorting.h"
#include "lyric/text_buffer.h"
#include "lyric/word_tags.h"

namespace {

using RecordKey = std::tuple<std::string, std::string>;

// The text without word tags, taken out until none is left (taking some out can join the
// bytes around them into a new one), so a text and its stripped copy compare equal.
std::string WithoutWordTags(std::string text) {
  while (zv::HasWordTags(text)) text = zv::StripWordTags(text);
  return text;
}

std::vector<RecordKey> Keys(const zv::LyricBuffer& buffer) {
  zv::RecordList list;
  zv::SplitLines(buffer, list);
  std::vector<RecordKey> keys;
  for (const zv::TimedLineRecord& record : list) keys.emplace_back(record.Tag(), WithoutWordTags(std::string(record.Text())));
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  int mode = data[0] % 3;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  zv::TextBuffer buffer;
  std::size_t at = 0;
  // Pieces of odd sizes, so that breaks and characters fall across requests.
  buffer.StreamInText([&](std::FILE*, char* out, long count, long* transferred) {
    std::size_t n = std::min({text.size() - at, static_cast<std::size_t>(count), std::size_t{1021}});
    std::copy_n(text.data() + at, n, out);
    at += n;
    *transferred = static_cast<long>(n);
    return 0;
  });
  std::vector<RecordKey> before = Keys(buffer);
  int lastLine = buffer.GetLineCount() - 1;
  bool endedWithBreak = lastLine > 0 && buffer.GetLine(lastLine).empty();
  zv::RecordList processList;
  zv::SortLyric(buffer, mode, processList);
  if (mode == 0) {
    if (!processList.empty() || Keys(buffer) != before) std::abort();
    return 0;
  }
  // The sorted text ends with a line break; unless the text already ended with one (an empty
  // last line after a break), that adds one empty untagged line.
  if (!endedWithBreak) {
    before.emplace_back("", "");
    std::sort(before.begin(), before.end());
  }
  if (Keys(buffer) != before) std::abort();
  return 0;
}
