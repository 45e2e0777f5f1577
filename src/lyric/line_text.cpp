#include "lyric/line_text.h"

#include <climits>
#include <stdexcept>

namespace zv {

LineText LineText::Whole(Block* block, std::size_t size) {
  LineText text;
  text.block_ = block;
  // A text larger than 32 bits can count would be cut; no lyric comes near (it is read up to 256 MB).
  if (size > UINT32_MAX) {
    text.Release();
    throw std::length_error("a line text beyond 4 GB");
  }
  text.size_ = static_cast<std::uint32_t>(size);
  return text;
}

LineText::LineText(std::string text) {
  char* bytes = nullptr;
  *this = Writable(std::move(text), bytes);
}

LineText LineText::Writable(std::string text, char*& bytes) {
  const std::size_t size = text.size();
  LineText whole = Whole(new Block(std::move(text)), size);
  bytes = whole.block_->bytes;
  return whole;
}

LineText LineText::Unwritten(std::size_t size, char*& bytes) {
  LineText text = Whole(new Block(size), size);
  bytes = text.block_->bytes;
  return text;
}

}  // namespace zv
