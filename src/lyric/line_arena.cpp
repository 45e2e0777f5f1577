#include "lyric/line_arena.h"

#include <algorithm>

namespace zv {

void LineArena::Keep(std::string_view line) {
  const std::size_t needed = line.size() + 1;
  // A line that does not fit starts a block of its own, so that the lines stay in order.
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < needed) {
    const std::size_t size = std::max(needed, kBlockBytes);
    blocks_.push_back(Block{std::unique_ptr<char[]>(new char[size]), 0, size});
  }
  Block& block = blocks_.back();
  char* const at = block.bytes.get() + block.used;
  std::memcpy(at, line.data(), line.size());
  at[line.size()] = '\n';
  block.used += needed;
  ++lineCount_;
}

}  // namespace zv
