#pragma once
// Bytes kept in large blocks that never move, for many small strings that live and die together,
// such as the lines of a text just loaded: an allocation per block in place of one per string.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zv {

class ByteArena {
 public:
  // A copy of the bytes that stays where it is as long as the arena, for its keeper to change.
  char* Keep(std::string_view bytes);

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;
  // Strings longer than this get a block of their own, so that little of a block is left unused.
  static constexpr std::size_t kLongestShared = kBlockBytes / 16;

  char* NewBlock(std::size_t size);

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;  // the unused end of the last shared block
  std::size_t room_ = 0;
};

}  // namespace zv
