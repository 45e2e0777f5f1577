// The time-tag functions on any bytes: a defined result, and a shift touches nothing after the
// leading tags but the word tags.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double delta = 0;
  if (size >= sizeof delta) {
    std::memcpy(&delta, data, sizeof delta);
    data += sizeof delta;
    size -= sizeof delta;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::string tag;
  if (zv::GetLeadingTimeTag(text, tag) && (tag.empty() || text.compare(0, tag.size(), tag) != 0)) std::abort();
  zv::TimeTagToCentiseconds(text);
  // The tag read once is the tag that its length and its value read.
  const zv::LeadingTimeTag leading = zv::ReadLeadingTimeTag(text);
  const std::size_t leadingLength = zv::LeadingTimeTagLength(text);
  if (leading.length != leadingLength ||
      leading.centiseconds != (leadingLength != 0 ? zv::TimeTagToCentiseconds(text.substr(0, leadingLength)) : 0)) {
    std::abort();
  }

  std::size_t shiftable = 0;
  for (std::size_t length; (length = zv::LeadingTimeTagLength(std::string_view(text).substr(shiftable))) != 0;) {
    std::string one = text.substr(shiftable, length);
    if (!zv::ShiftTimeTag(one, delta)) break;
    shiftable += length;
  }
  std::string line = text;
  bool changed = zv::ShiftLineTags(line, delta);
  const std::string rest = zv::StripWordTags(text.substr(shiftable));
  const std::string after = zv::StripWordTags(line);
  if (shiftable > 0 && !changed) std::abort();
  if (after.size() < rest.size() || after.compare(after.size() - rest.size(), rest.size(), rest) != 0) std::abort();

  // A written tag is read back as itself and is a fixed point of a zero shift.
  std::string written = zv::FormatTimeTag(delta);
  std::string again = written;
  if (zv::LeadingTimeTagLength(written) != written.size() || !zv::ShiftTimeTag(again, 0.0) || again != written) {
    std::abort();
  }
  return 0;
}
