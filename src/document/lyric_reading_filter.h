#pragma once
// The producer through which a lyric file reaches the editor. Line by line: header lines are taken
// out into the LyricHeader, and every other line has its leading time tags shifted by the offset
// known at that moment (which also rewrites them into the written form).
//
// Lines end at LF; a CR right before an LF is dropped, any other CR stays; every byte, a Ctrl+Z
// or a NUL included, is kept. A line is read in pieces of at most 4,093 bytes: only its first
// piece is examined, the others pass unchanged (dropped with it when it is a header line).
// A request is filled while more than 512 bytes of it are free; a line that does not fit is held
// back for the next request, and a line longer than a whole request is split across requests.
// Nothing is ever dropped, however small the requests.
//
// A read error, or more bytes than the limit, fails the whole read: the filter then answers
// non-zero, so the editor keeps the text it had.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "lyric/header.h"

namespace zv {

// The most bytes a lyric may have. Reading stops beyond it, whatever the source is (a file, a
// pipe, a device such as /dev/zero), so memory stays bounded.
inline constexpr std::size_t kLyricByteLimit = std::size_t{256} << 20;

// How reading a lyric ended.
enum class LyricReadProblem {
  None,        // read whole
  Missing,     // there is no file of that name
  CannotOpen,  // the file is there but cannot be opened (no permission, ...)
  ReadError,   // reading failed, at once (a folder) or part-way
  TooLarge,    // more bytes than the limit
};

struct LyricReadStatus {
  LyricReadProblem problem = LyricReadProblem::None;
  int error = 0;          // the system's error number, for Missing, CannotOpen and ReadError
  std::size_t limit = 0;  // the limit passed, for TooLarge
};

// The reason in plain words for command-line messages: the system's error text, or
// "larger than 256 MB: reading stopped".
std::string DescribeLyricReadProblem(const LyricReadStatus& status);

class LyricReadingFilter {
 public:
  static constexpr std::size_t kPieceBytes = 4093;
  static constexpr long kRefillThreshold = 512;

  explicit LyricReadingFilter(LyricHeader& header = LyricHeader::Instance(), std::size_t byteLimit = kLyricByteLimit)
      : header_(header), byteLimit_(byteLimit) {}

  // The producer of the editor's StreamInText or LoadFromFile, reading `file`. Answers 1 (the
  // editor then keeps its text) once reading failed or passed the limit.
  int operator()(std::FILE* file, char* buffer, long count, long* transferred);
  // Reads `text`, which must stay as long as the filter reads, in place of a file: the file handed
  // to operator() is then not used. A text already in memory is read where it is, not copied
  // through a stream and a block first.
  void ReadFrom(std::string_view text);
  // Filters `text` where it lies: it becomes what the filter would hand out, each piece written
  // over bytes already read, so that no second copy of a large lyric is made. A piece longer than
  // the bytes read before it (tags rewritten longer) would run over bytes not read yet: from there
  // on, the rest is read from a copy of its own. False (and the text undefined) when the read
  // failed: past the limit.
  bool FilterInPlace(std::string& text);

  // None while reading goes well; ReadError or TooLarge once it failed.
  const LyricReadStatus& Status() const { return status_; }

 private:
  // Makes at least `wanted` unread bytes of the file stand in the block, reading more of it
  // when needed; false when the file has fewer left or reading failed.
  bool Refill(std::FILE* file, std::size_t wanted) { return end_ - start_ >= wanted || ReadMore(file, wanted); }
  // Refill, when the block has fewer than `wanted` bytes.
  bool ReadMore(std::FILE* file, std::size_t wanted);
  // Counts `count` unread bytes of the block as read; false, and TooLarge, when they would pass
  // the limit.
  bool Take(std::size_t count) {
    if (count > byteLimit_ - bytesRead_) {
      status_ = {LyricReadProblem::TooLarge, 0, byteLimit_};
      return false;
    }
    bytesRead_ += count;
    start_ += count;
    return true;
  }
  bool ReadPiece(std::FILE* file, std::string& piece);
  // At the start of a line of the text read in place at `text`: filters the line where it lies,
  // when it ends within a piece and nothing of it changes length, and moves it to `written`,
  // moved past it (a header line goes). False, and nothing read, for a line that goes the longer
  // way, piece by piece.
  bool TakeLineInPlace(char* text, std::size_t& written);
  // The next piece that goes into the text, filtered; false at the end of the file.
  bool NextTextPiece(std::FILE* file, std::string& piece);

  LyricHeader& header_;
  const std::size_t byteLimit_;
  std::size_t bytesRead_ = 0;
  LyricReadStatus status_;
  // The file is read a block at a time; the unread bytes are bytes_[start_, end_), in the block
  // or in the text read from memory.
  static constexpr std::size_t kBlockBytes = 1 << 16;
  std::vector<char> block_;
  const char* bytes_ = nullptr;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool inMemory_ = false;
  std::string held_;
  bool atLineStart_ = true;
  bool inHeaderLine_ = false;
};

}  // namespace zv
