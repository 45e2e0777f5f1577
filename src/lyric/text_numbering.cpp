#include "lyric/text_numbering.h"

#include <cstring>

namespace zv {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t value) {
  value ^= value >> 32;
  value *= kMultiplier;
  return value ^ (value >> 29);
}

// A hash of the characters read eight at a time: lyric lines are short, and a byte-at-a-time hash
// spends more on them than the look-up does.
std::uint32_t HashOf(std::string_view text) {
  std::uint64_t hash = text.size() * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 31;
  }
  if (at < text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, text.size() - at);
    hash = (hash ^ word) * kMultiplier;
  }
  return static_cast<std::uint32_t>(Mix(hash));
}

}  // namespace

std::uint32_t TextNumbering::NumberOf(std::string_view text) {
  if (2 * (texts_.size() + 1) > slots_.size()) Grow();
  const std::uint32_t hash = HashOf(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    Slot& slot = slots_[place];
    if (slot.numberAfter == 0) {
      slot = {hash, static_cast<std::uint32_t>(texts_.size() + 1)};
      texts_.push_back(text);
      return slot.numberAfter - 1;
    }
    if (slot.hash == hash && texts_[slot.numberAfter - 1] == text) return slot.numberAfter - 1;
  }
}

void TextNumbering::Grow() {
  std::vector<Slot> old(slots_.empty() ? 1024 : 2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.numberAfter == 0) continue;
    std::size_t place = slot.hash & mask;
    while (slots_[place].numberAfter != 0) place = (place + 1) & mask;
    slots_[place] = slot;
  }
}

}  // namespace zv
