#pragma once
// The bytes of a text being loaded, kept as they arrive, in large blocks that never move: the
// producer of the text writes straight into them, and its lines are found where they lie, with no
// copy of each line and no allocation per line. Each block holds whole lines, but the last, which
// ends with the text's last line (unfinished until the text is complete): a line that would cross
// into a new block moves into it.
//
// The text's lines are cut at every "\n", a '\r' right before it belonging to the break; the bytes
// after the last "\n" are the last line, as they are (none when the text ends with a break).
//
// The blocks may be shared with views of their lines (LineText), which keep them after the arena
// is gone: a sort reads the lines where they are while the sorted text is read into a new arena.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "lyric/line_text.h"

namespace zv {

struct LineBreakCounts {
  std::size_t breaks = 0;  // every "\n"
  std::size_t bare = 0;    // those not right after a "\r"
};

class LineArena {
 public:
  LineArena() = default;
  // The complete text `text`, kept in its own block with no copy when it is the one piece viewing
  // it (else copied into a block of its own).
  explicit LineArena(LineText text);
  // The same with a text whose line breaks are known, as one made line by line is: not counted.
  LineArena(LineText text, LineBreakCounts counts);
  // Where `size` more bytes of the text may be written; Commit then says how many were.
  char* Room(std::size_t size);
  // Takes the first `count` bytes (at most the size asked for) written at Room into the text.
  void Commit(std::size_t count);
  // The lines of the text, once it is complete.
  std::size_t LineCount() const { return breaks_ + 1; }
  // The line breaks that are a "\n" alone, not "\r\n".
  std::size_t BareLineBreaks() const { return bareBreaks_; }
  // The bytes of the last line, after the last "\n", once the text is complete.
  std::string_view LastLine() const;
  // Calls visit(data, size) for each block, in order: the bytes of the text, one after another.
  template <typename Visit>
  void ForEachBlock(Visit visit) const {
    for (const Block& block : blocks_) visit(static_cast<const char*>(block.bytes), block.used);
  }
  // Calls visit(data, size) for each line, in order, once the text is complete: the line's bytes
  // where they stay as long as the arena, for the visitor to change in place.
  template <typename Visit>
  void ForEachLine(Visit&& visit) {
    ForEachLineIn(
        [&visit](const Block& block, std::size_t offset, std::size_t size) { visit(block.bytes + offset, size); });
  }
  // The same with a view of each line, which keeps its block.
  template <typename Visit>
  void ForEachLineText(Visit&& visit) const {
    ForEachLineIn(
        [&visit](const Block& block, std::size_t offset, std::size_t size) { visit(block.whole.Part(offset, size)); });
  }
  // A view of `bytes`, which lie in one of the blocks. `hint` is the block to look in first, and
  // is left at the block they lie in: looking up the lines in order finds each at once.
  LineText Share(std::string_view bytes, std::size_t& hint) const;

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;

  struct Block {
    LineText whole;  // views all of `bytes`, keeping them
    char* bytes = nullptr;
    std::size_t used = 0;
    std::size_t size = 0;
  };

  // Calls visit(block, offset, size) for each line: where in which block it lies.
  template <typename Visit>
  void ForEachLineIn(Visit visit) const;

  std::vector<Block> blocks_;
  std::size_t breaks_ = 0;      // the "\n" in the text
  std::size_t bareBreaks_ = 0;  // those not right after a "\r"
};

template <typename Visit>
void LineArena::ForEachLineIn(Visit visit) const {
  const Block* lastBlock = nullptr;
  std::size_t line = 0;
  for (const Block& block : blocks_) {
    lastBlock = &block;
    line = 0;
    while (const auto* lineBreak = static_cast<const char*>(std::memchr(block.bytes + line, '\n', block.used - line))) {
      const std::size_t breakAt = static_cast<std::size_t>(lineBreak - block.bytes);
      const bool crLf = breakAt > line && lineBreak[-1] == '\r';
      visit(block, line, breakAt - line - (crLf ? 1 : 0));
      line = breakAt + 1;
    }
  }
  if (!lastBlock) {
    visit(Block(), 0, 0);
    return;
  }
  visit(*lastBlock, line, lastBlock->used - line);
}

}  // namespace zv
