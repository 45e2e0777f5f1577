#include "document/lyric_reading_filter.h"

#include <algorithm>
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

void LyricReadingFilter::ReadFrom(std::string_view text) {
  bytes_ = text.data();
  start_ = 0;
  end_ = text.size();
  atEnd_ = true;
  inMemory_ = true;
}

bool LyricReadingFilter::FilterInPlace(std::string& text) {
  ReadFrom(text);
  std::string rest;  // the bytes not read yet, once a piece would run over them
  bool fromRest = false;
  std::size_t written = 0;
  std::string piece;
  for (;;) {
    // Nearly every line is filtered where it lies, and moved only once bytes before it went.
    if (!fromRest && TakeLineInPlace(text.data(), written)) continue;
    if (!NextTextPiece(nullptr, piece)) break;
    if (!fromRest && written + piece.size() > start_) {
      rest.assign(bytes_ + start_, end_ - start_);
      ReadFrom(rest);
      text.resize(written);
      fromRest = true;
    }
    if (fromRest) {
      text += piece;
    } else {
      std::memcpy(text.data() + written, piece.data(), piece.size());
    }
    written += piece.size();
  }
  text.resize(written);
  return status_.problem == LyricReadProblem::None;
}

bool LyricReadingFilter::TakeLineInPlace(char* text, std::size_t& written) {
  if (!atLineStart_) return false;
  char* const line = text + start_;
  const std::size_t available = std::min(end_ - start_, kPieceBytes);
  const auto* const newline = static_cast<const char*>(std::memchr(line, '\n', available));
  if (!newline) return false;
  const std::size_t beforeLf = static_cast<std::size_t>(newline - line);
  if (beforeLf + 1 > byteLimit_ - bytesRead_) return false;  // the longer way tells the failure
  // The line as its piece has it, ending in one "\n". Read where it lies, where a CR LF's CR stands
  // in place of that LF: neither a header nor a tag reads differently for it.
  const bool crLf = beforeLf > 0 && line[beforeLf - 1] == '\r';
  const std::size_t size = crLf ? beforeLf : beforeLf + 1;
  const bool headerLine = ParseHeaderLine(std::string_view(line, size), header_);
  if (!headerLine) {
    if (!ShiftLineTagsInPlace(line, size, header_.offset / 1000.0)) return false;
    if (written != start_) std::memmove(text + written, line, size - 1);
    text[written + size - 1] = '\n';
    written += size;
  }
  inHeaderLine_ = headerLine;
  return Take(beforeLf + 1);
}

bool LyricReadingFilter::ReadMore(std::FILE* file, std::size_t wanted) {
  if (status_.problem != LyricReadProblem::None || atEnd_) return false;
  if (block_.empty()) block_.resize(kBlockBytes);
  bytes_ = block_.data();
  std::memmove(block_.data(), block_.data() + start_, end_ - start_);
  end_ -= start_;
  start_ = 0;
  while (end_ < wanted && !atEnd_) {
    const std::size_t got = std::fread(block_.data() + end_, 1, block_.size() - end_, file);
    end_ += got;
    if (got == 0) {
      atEnd_ = true;
      if (std::ferror(file)) status_ = {LyricReadProblem::ReadError, errno, 0};
    }
  }
  return end_ - start_ >= wanted && status_.problem == LyricReadProblem::None;
}

bool LyricReadingFilter::ReadPiece(std::FILE* file, std::string& piece) {
  piece.clear();
  while (piece.size() < kPieceBytes && Refill(file, 1)) {
    const char* begin = bytes_ + start_;
    const std::size_t available = std::min(end_ - start_, kPieceBytes - piece.size());
    const char* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
    if (newline) {
      // The line ends here; a CR right before its LF is part of the line break, any other stays.
      const std::size_t beforeLf = static_cast<std::size_t>(newline - begin);
      if (!Take(beforeLf + 1)) break;
      // Appended with its break in one go, a CR LF's CR then written over with the LF.
      const bool crLf = beforeLf > 0 && begin[beforeLf - 1] == '\r';
      piece.append(begin, crLf ? beforeLf : beforeLf + 1);
      piece.back() = '\n';
      break;
    }
    // No LF within reach. A CR at the very end may be the first half of a break whose LF is yet
    // to be read: it is told apart once the next byte is there.
    const bool endsInCr = begin[available - 1] == '\r';
    const std::size_t taken = endsInCr ? available - 1 : available;
    if (!Take(taken + (endsInCr ? 1 : 0))) break;
    piece.append(begin, taken);
    if (!endsInCr) continue;
    const bool crLf = Refill(file, 1) && bytes_[start_] == '\n';
    if (crLf && !Take(1)) break;
    piece += crLf ? '\n' : '\r';
    if (crLf) break;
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
  if ((!file && !inMemory_) || count <= 0) return 0;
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
