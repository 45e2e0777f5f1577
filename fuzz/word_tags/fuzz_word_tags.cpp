// The word-tag functions on any bytes: the tags found are whole, ordered and apart; stripping
// takes out exactly them; a shift changes nothing but them; the words cover the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first four bytes, when present, give the shift in host byte order; shorter input keeps 0
  // and becomes the whole line.
  std::int32_t delta = 0;
  if (size >= sizeof delta) {
    std::memcpy(&delta, data, sizeof delta);
    data += sizeof delta;
    size -= sizeof delta;
  }
  const std::string line(reinterpret_cast<const char*>(data), size);

  // Word tags are looked for only after the leading time tags.
  const std::size_t from = zv::LeadingTimeTagsLength(line);
  const std::vector<zv::TextSpan> tags = zv::FindWordTags(line, from);
  std::size_t end = from;
  std::size_t tagBytes = 0;
  for (const zv::TextSpan& tag : tags) {
    // Tags must be ordered and apart (each starting at or after the previous end), non-empty,
    // inside the line and bracketed by '<' and '>'.
    if (tag.offset < end || tag.length == 0 || tag.offset + tag.length > line.size()) std::abort();
    if (line[tag.offset] != '<' || line[tag.offset + tag.length - 1] != '>') std::abort();
    end = tag.offset + tag.length;
    tagBytes += tag.length;
  }
  if (zv::HasWordTags(line) != !tags.empty()) std::abort();

  const std::string stripped = zv::StripWordTags(line);
  // Stripping must remove exactly the tag bytes counted above.
  if (stripped.size() != line.size() - tagBytes) std::abort();

  std::string shifted = line;
  zv::ShiftWordTags(shifted, from, delta);
  // A shift must keep the stripped text and the number of tags.
  if (zv::StripWordTags(shifted) != stripped || zv::FindWordTags(shifted, from).size() != tags.size()) std::abort();

  std::size_t covered = 0;
  // The words must tile the stripped text from 0, with no gaps or empty words.
  for (const zv::TextSpan& word : zv::SplitWords(stripped)) {
    if (word.offset != covered || word.length == 0) std::abort();
    covered += word.length;
  }
  if (covered != stripped.size()) std::abort();
  return 0;
}
