#include "document/lyric_reading_filter.h"

#include <cerrno>
#include <cstring>

#include "lyric/time_tag.h"

namespace zv {

std::string DescribeLyricReadProblem(const LyricReadStatus& status) {
  switch (status.problem) {
    case LyricReadProblem::None:
      return std::string();
    case LyricReadProblem::TooLarge:
      return "larger than " + std::to_string(status.limit >> 20) + " MB: reading stopped";
    default:
      return status.error ? std::strerror(status.error) : "cannot be read";
  }
}

int LyricReadingFilter::NextByte(std::FILE* file) {
  if (status_.problem != LyricReadProblem::None) return EOF;
  int c = getc_unlocked(file);
  if (c == EOF) {
    if (std::ferror(file)) status_ = {LyricReadProblem::ReadError, errno, 0};
    return EOF;
  }
  if (++bytesRead_ > byteLimit_) {
    status_ = {LyricReadProblem::TooLarge, 0, byteLimit_};
    return EOF;
  }
  return c;
}

bool LyricReadingFilter::ReadPiece(std::FILE* file, std::string& piece) {
  piece.clear();
  while (piece.size() < kPieceBytes) {
    int c = NextByte(file);
    if (c == EOF) break;
    if (c == '\r') {
      int next = NextByte(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        ungetc(next, file);
        --bytesRead_;  // counted again when read again
      }
    }
    piece += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !piece.empty() && status_.problem == LyricReadProblem::None;
}

bool LyricReadingFilter::NextTextPiece(std::FILE* file, std::string& piece) {
  while (ReadPiece(file, piece)) {
    bool lineStart = atLineStart_;
    atLineStart_ = piece.back() == '\n';
    if (lineStart) {
      inHeaderLine_ = ParseHeaderLine(piece, header_);
      if (!inHeaderLine_) ShiftLineTags(piece, header_.offset / 1000.0);
    }
    if (!inHeaderLine_) return true;
  }
  return false;
}

int LyricReadingFilter::operator()(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = 0;
  if (!file || count <= 0) return 0;
  long copied = 0;
  for (;;) {
    if (held_.empty()) {
      if (copied > 0 && count - copied <= kRefillThreshold) break;
      if (!NextTextPiece(file, held_)) break;
    }
    long room = count - copied;
    long size = static_cast<long>(held_.size());
    if (size <= room) {
      std::memcpy(buffer + copied, held_.data(), held_.size());
      copied += size;
      held_.clear();
    } else {
      if (copied == 0) {  // longer than the whole request: split it
        std::memcpy(buffer, held_.data(), static_cast<std::size_t>(room));
        held_.erase(0, static_cast<std::size_t>(room));
        copied = room;
      }
      break;
    }
  }
  if (status_.problem != LyricReadProblem::None) return 1;
  *transferred = copied;
  return 0;
}

}  // namespace zv
