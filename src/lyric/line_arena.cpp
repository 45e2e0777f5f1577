#include "lyric/line_arena.h"

#include <algorithm>

namespace zv {

char* LineArena::Room(std::size_t size) {
  if (!blocks_.empty() && blocks_.back().size - blocks_.back().used >= size) {
    return blocks_.back().bytes.get() + blocks_.back().used;
  }
  // The unfinished line moves into the new block, which is made at least twice as large as what
  // it must hold: a line longer than a block is moved a logarithmic number of times, not once a
  // request.
  std::size_t unfinished = 0;
  const char* unfinishedBytes = nullptr;
  if (!blocks_.empty()) {
    const Block& last = blocks_.back();
    const char* const begin = last.bytes.get();
    const auto* lastBreak = static_cast<const char*>(memrchr(begin, '\n', last.used));
    unfinishedBytes = lastBreak ? lastBreak + 1 : begin;
    unfinished = last.used - static_cast<std::size_t>(unfinishedBytes - begin);
  }
  const std::size_t blockSize = std::max(kBlockBytes, 2 * (unfinished + size));
  Block block{std::unique_ptr<char[]>(new char[blockSize]), unfinished, blockSize};
  if (unfinished > 0) {
    std::memcpy(block.bytes.get(), unfinishedBytes, unfinished);
    blocks_.back().used -= unfinished;
    if (blocks_.back().used == 0) blocks_.pop_back();  // it held nothing but that line
  }
  blocks_.push_back(std::move(block));
  return blocks_.back().bytes.get() + blocks_.back().used;
}

void LineArena::Commit(std::size_t count) {
  Block& block = blocks_.back();
  const char* next = block.bytes.get() + block.used;
  const char* const end = next + count;
  while ((next = static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next))))) {
    ++breaks_;
    ++next;
  }
  block.used += count;
}

}  // namespace zv
