#include "lyric/line_arena.h"

#include <algorithm>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zv {
namespace {

// The "\n" among `count` bytes from `bytes` on, and those of them not right after a "\r" (`before`
// is the byte before the first, 0 when there is none). Where the processor has SSE2 (every x86-64
// has), sixteen bytes at a time, as counts of matches a byte each, summed before any can
// overflow: a search for each break, as lines are short, would cost a call a line.
LineBreakCounts CountLineBreaks(const char* bytes, std::size_t count, char before) {
  LineBreakCounts counts;
  if (count == 0) return counts;
  const auto countOne = [&counts](char byte, char previous) {
    counts.breaks += byte == '\n';
    counts.bare += byte == '\n' && previous != '\r';
  };
  countOne(bytes[0], before);
  std::size_t at = 1;
#ifdef __SSE2__
  const __m128i lineBreak = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  constexpr std::size_t kChunk = 16;
  constexpr std::size_t kChunksBeforeOverflow = 255;
  const auto sum = [](__m128i matches) {
    const __m128i sums = _mm_sad_epu8(matches, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  };
  while (count - at >= kChunk) {
    __m128i breaks = _mm_setzero_si128();
    __m128i bare = _mm_setzero_si128();
    const std::size_t chunks = std::min((count - at) / kChunk, kChunksBeforeOverflow);
    for (std::size_t chunk = 0; chunk < chunks; ++chunk, at += kChunk) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
      const __m128i previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at - 1));
      const __m128i isBreak = _mm_cmpeq_epi8(here, lineBreak);
      breaks = _mm_sub_epi8(breaks, isBreak);
      bare = _mm_sub_epi8(bare, _mm_andnot_si128(_mm_cmpeq_epi8(previous, carriageReturn), isBreak));
    }
    counts.breaks += sum(breaks);
    counts.bare += sum(bare);
  }
#endif
  for (; at < count; ++at) countOne(bytes[at], bytes[at - 1]);
  return counts;
}

}  // namespace

LineArena::LineArena(LineText text) : LineArena(std::move(text), LineBreakCounts()) {
  const Block& block = blocks_.back();
  const LineBreakCounts counts = CountLineBreaks(block.bytes, block.used, 0);
  breaks_ = counts.breaks;
  bareBreaks_ = counts.bare;
}

LineArena::LineArena(LineText text, LineBreakCounts counts) : breaks_(counts.breaks), bareBreaks_(counts.bare) {
  Block block;
  block.used = block.size = text.View().size();
  block.bytes = text.OnlyViewerBytes();
  block.whole = block.bytes ? std::move(text) : LineText::Writable(std::string(text.View()), block.bytes);
  blocks_.push_back(std::move(block));
}

char* LineArena::Room(std::size_t size) {
  if (!blocks_.empty() && blocks_.back().size - blocks_.back().used >= size) {
    return blocks_.back().bytes + blocks_.back().used;
  }
  // The unfinished line moves into the new block, which is made at least twice as large as what
  // it must hold: a line longer than a block is moved a logarithmic number of times, not once a
  // request.
  std::size_t unfinished = 0;
  const char* unfinishedBytes = nullptr;
  if (!blocks_.empty()) {
    const Block& last = blocks_.back();
    const char* const begin = last.bytes;
    const auto* lastBreak = static_cast<const char*>(memrchr(begin, '\n', last.used));
    unfinishedBytes = lastBreak ? lastBreak + 1 : begin;
    unfinished = last.used - static_cast<std::size_t>(unfinishedBytes - begin);
  }
  const std::size_t blockSize = std::max(kBlockBytes, 2 * (unfinished + size));
  Block block;
  block.whole = LineText::Unwritten(blockSize, block.bytes);
  block.used = unfinished;
  block.size = blockSize;
  if (unfinished > 0) {
    std::memcpy(block.bytes, unfinishedBytes, unfinished);
    blocks_.back().used -= unfinished;
    if (blocks_.back().used == 0) blocks_.pop_back();  // it held nothing but that line
  }
  blocks_.push_back(std::move(block));
  return blocks_.back().bytes + blocks_.back().used;
}

void LineArena::Commit(std::size_t count) {
  Block& block = blocks_.back();
  const char before = block.used > 0 ? block.bytes[block.used - 1] : 0;
  const LineBreakCounts counts = CountLineBreaks(block.bytes + block.used, count, before);
  breaks_ += counts.breaks;
  bareBreaks_ += counts.bare;
  block.used += count;
}

std::string_view LineArena::LastLine() const {
  if (blocks_.empty()) return std::string_view();
  const Block& last = blocks_.back();
  const auto* lastBreak = static_cast<const char*>(memrchr(last.bytes, '\n', last.used));
  const char* const begin = lastBreak ? lastBreak + 1 : last.bytes;
  return std::string_view(begin, last.used - static_cast<std::size_t>(begin - last.bytes));
}

LineText LineArena::Share(std::string_view bytes, std::size_t& hint) const {
  if (bytes.empty()) return LineText();
  const auto holds = [bytes](const Block& block) {
    return std::less_equal<const char*>()(block.bytes, bytes.data()) &&
           std::less<const char*>()(bytes.data(), block.bytes + block.used);
  };
  std::size_t at = hint;
  if (at >= blocks_.size() || !holds(blocks_[at])) {
    at = at + 1 < blocks_.size() && holds(blocks_[at + 1])
             ? at + 1
             : static_cast<std::size_t>(std::find_if(blocks_.begin(), blocks_.end(), holds) - blocks_.begin());
    if (at == blocks_.size()) return LineText(std::string(bytes));  // not of this arena: a copy
    hint = at;
  }
  const Block& block = blocks_[at];
  return block.whole.Part(static_cast<std::size_t>(bytes.data() - block.bytes), bytes.size());
}

}  // namespace zv
