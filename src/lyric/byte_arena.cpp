/*
 * Copies strings into blocks that never move: one of 64 KiB (1 << 16) bytes is shared by strings
 * up to 4096 bytes, and a longer string gets a block of its own.
 */
#include "lyric/byte_arena.h"

#include <cstring>

namespace zv {

char* ByteArena::Keep(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  char* at;
  if (bytes.size() > kLongestShared) {
    at = NewBlock(bytes.size());
  } else {
    // A string that does not fit starts a new shared block, and the rest of the old one stays
    // unused.
    if (bytes.size() > room_) {
      free_ = NewBlock(kBlockBytes);
      room_ = kBlockBytes;
    }
    at = free_;
    free_ += bytes.size();
    room_ -= bytes.size();
  }
  std::memcpy(at, bytes.data(), bytes.size());
  return at;
}

char* ByteArena::NewBlock(std::size_t size) {
  blocks_.emplace_back(new char[size]);
  return blocks_.back().get();
}

}  // namespace zv
