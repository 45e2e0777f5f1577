#pragma once
// The bytes of the lines of a text being loaded, one after another, each followed by '\n', in
// large blocks that never move: an allocation per block in place of one per line, and, the lines
// counted once all are read, their list can be made at its final size at once.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zv {

class LineArena {
 public:
  // Keeps a copy of the line (which holds no '\n') after the lines kept so far.
  void Keep(std::string_view line);
  std::size_t LineCount() const { return lineCount_; }
  // Calls visit(data, size) for each line kept, in order: its copy, which stays where it is as
  // long as the arena, for the visitor to change in place.
  template <typename Visit>
  void ForEachLine(Visit visit);

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t used = 0;
    std::size_t size = 0;
  };

  std::vector<Block> blocks_;
  std::size_t lineCount_ = 0;
};

template <typename Visit>
void LineArena::ForEachLine(Visit visit) {
  for (Block& block : blocks_) {
    char* line = block.bytes.get();
    char* const end = line + block.used;
    while (line < end) {
      char* const lineEnd = static_cast<char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
      visit(line, static_cast<std::size_t>(lineEnd - line));
      line = lineEnd + 1;
    }
  }
}

}  // namespace zv
