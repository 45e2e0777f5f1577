#include "document/lyric_reading_filter.h"

#include <cstring>

#include "lyric/time_tag.h"

namespace zv {

bool LyricReadingFilter::ReadPiece(std::FILE* file, std::string& piece) {
  piece.clear();
  while (piece.size() < kPieceBytes) {
    int c = getc_unlocked(file);
    if (c == EOF) break;
    if (c == '\r') {
      int next = getc_unlocked(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        ungetc(next, file);
      }
    }
    piece += static_cast<char>(c);
    if (c == '\n') break;
  }
  if (std::ferror(file)) readFailed_ = true;
  return !piece.empty();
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
  fileOpened_ = true;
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
  *transferred = copied;
  return 0;
}

}  // namespace zv
