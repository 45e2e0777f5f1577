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

std::uint64_t Step(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> 31);
}

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A hash of the characters read eight at a time: lyric lines are short, and a byte-at-a-time hash
// spends more on them than the look-up does. The last eight of a text of eight or more are read
// whole, overlapping the word before: a copy of the few left over would be a call of its own.
std::uint32_t HashOf(std::string_view text) {
  const std::size_t size = text.size();
  const char* const bytes = text.data();
  std::uint64_t hash = size * kMultiplier;
  if (size < sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    for (std::size_t at = 0; at < size; ++at) word |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
    return static_cast<std::uint32_t>(Mix(Step(hash, word)));
  }
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) hash = Step(hash, WordAt(bytes + at));
  if (at < size) hash = Step(hash, WordAt(bytes + size - sizeof(std::uint64_t)));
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
