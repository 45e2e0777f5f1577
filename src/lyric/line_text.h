#pragma once
// A piece of text that views a block of characters shared with other pieces: the records of a
// line share its characters, the lines of a text share the block they were read into, so a line
// with many tags costs its length once and a whole text costs its blocks, not a copy a line.
//
// A block is kept as long as a piece views it, by a count of its own, not atomic: pieces are
// made, moved and dropped on one thread, and an atomic count (a shared_ptr's) was a locked
// instruction for every piece made and every piece dropped. The characters of a block never
// change once a piece other than its writer views them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zv {

class LineText {
 public:
  LineText() = default;
  // A block of its own.
  explicit LineText(std::string text);
  // A block of `size` characters not written yet, viewed whole, and where to write them: the
  // writer fills them before any piece is read.
  static LineText Unwritten(std::size_t size, char*& bytes);
  // A block of its own made of `text`, viewed whole, and where its characters lie, for its writer
  // to change before any piece is read.
  static LineText Writable(std::string text, char*& bytes);

  LineText(const LineText& other) : LineText(other.block_, other.offset_, other.size_) {}
  LineText(LineText&& other) noexcept : block_(other.block_), offset_(other.offset_), size_(other.size_) {
    other.block_ = nullptr;
  }
  LineText& operator=(LineText other) noexcept {
    std::swap(block_, other.block_);
    offset_ = other.offset_;
    size_ = other.size_;
    return *this;
  }
  ~LineText() { Release(); }

  bool Empty() const { return size_ == 0; }
  std::string_view View() const { return block_ ? std::string_view(block_->bytes + offset_, size_) : std::string_view(); }
  // `count` characters from `from` on, of the same block.
  LineText Part(std::size_t from, std::size_t count) const {
    return LineText(block_, offset_ + from, std::min<std::size_t>(count, size_ - from));
  }
  // Where the characters of this piece lie, for changing them in place: only for the one piece
  // viewing its block; null when other pieces view it too, whose characters must not change.
  char* OnlyViewerBytes() { return block_ && block_->viewers == 1 ? block_->bytes + offset_ : nullptr; }
  // Whether both are the very same characters, as the records of one line are.
  bool SameAs(const LineText& other) const {
    return block_ == other.block_ && offset_ == other.offset_ && size_ == other.size_;
  }

 private:
  struct Block {
    explicit Block(std::string text) : own(std::move(text)), bytes(own.data()) {}
    explicit Block(std::size_t size) : raw(new char[size]), bytes(raw.get()) {}
    std::string own;              // the characters of a block made of a string
    std::unique_ptr<char[]> raw;  // those of a block made to be written
    char* bytes;
    std::size_t viewers = 1;  // the pieces that view it
  };

  LineText(Block* block, std::size_t offset, std::size_t size)
      : block_(block), offset_(static_cast<std::uint32_t>(offset)), size_(static_cast<std::uint32_t>(size)) {
    if (block_) ++block_->viewers;
  }
  // The piece viewing the whole of a new block of `size` characters.
  static LineText Whole(Block* block, std::size_t size);
  void Release() {
    if (block_ && --block_->viewers == 0) delete block_;
  }

  // Where the characters lie in the block, in 32 bits: a lyric is far smaller than 4 GB, and a
  // record stays small when a sort moves it.
  Block* block_ = nullptr;
  std::uint32_t offset_ = 0;
  std::uint32_t size_ = 0;
};

}  // namespace zv
