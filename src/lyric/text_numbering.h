#pragma once
// Telling many texts apart fast: each text gets a number, the same for equal texts, counted from
// 0 in the order in which the different texts first come.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zv {

class TextNumbering {
 public:
  // The number of `text`: that of an equal text numbered before, else the next one. The
  // characters must stay where they are for as long as the numbering is used.
  std::uint32_t NumberOf(std::string_view text);
  // How many different texts were numbered.
  std::uint32_t Count() const { return static_cast<std::uint32_t>(texts_.size()); }

 private:
  // A place of the table: part of the hash of a text, and its number plus one (0: a free place).
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t numberAfter = 0;
  };
  void Grow();

  // An open table, at most half full, that grows with the count of different texts and not with
  // the count of texts: a lyric of repeated lines keeps a small table, in the cache.
  std::vector<Slot> slots_;
  std::vector<std::string_view> texts_;  // by number
};

}  // namespace zv
