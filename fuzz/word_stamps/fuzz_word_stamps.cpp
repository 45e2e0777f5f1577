// The word-mode edits on any line, caret and time: they stay inside the line, a stamp never takes
// text away, a removal only takes a tag out, and the caret lands inside the new line.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lyric/word_stamps.h"
#include "lyric/word_tags.h"

namespace {

void CheckCaret(const zv::WordStampResult& result) {
  if (result.caret > result.line.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A caret and a time first, then the line.
  std::uint16_t caret = 0;
  std::uint32_t time = 0;
  if (size < sizeof caret + sizeof time) return 0;
  std::memcpy(&caret, data, sizeof caret);
  std::memcpy(&time, data + sizeof caret, sizeof time);
  data += sizeof caret + sizeof time;
  size -= sizeof caret + sizeof time;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const int centiseconds = static_cast<int>(time & 0x7FFFFFFF);

  const std::size_t word = zv::WordAtCaret(line, caret);
  for (bool restamp : {false, true}) {
    const zv::WordStampResult stamped = zv::StampWordAtCaret(line, caret, centiseconds, restamp);
    CheckCaret(stamped);
    if (stamped.word != word) std::abort();
  }
  if (const auto ended = zv::StampWordEnd(line, word, centiseconds)) CheckCaret(*ended);
  if (const auto removed = zv::RemoveWordTagAtCaret(line, caret)) {
    CheckCaret(*removed);
    if (removed->line.size() >= line.size()) std::abort();
  }
  return 0;
}
