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
#include <cstdio>
#include <string>

#include "lyric/header.h"

namespace zv {

class LyricReadingFilter {
 public:
  static constexpr std::size_t kPieceBytes = 4093;
  static constexpr long kRefillThreshold = 512;

  explicit LyricReadingFilter(LyricHeader& header = LyricHeader::Instance()) : header_(header) {}

  // The EditStreamCallback of the editor's LoadFromFile.
  int operator()(std::FILE* file, char* buffer, long count, long* transferred);

  // Whether the editor ever asked for bytes (so the file was opened), and whether reading failed.
  bool FileOpened() const { return fileOpened_; }
  bool ReadFailed() const { return readFailed_; }

 private:
  bool ReadPiece(std::FILE* file, std::string& piece);
  // The next piece that goes into the text, filtered; false at the end of the file.
  bool NextTextPiece(std::FILE* file, std::string& piece);

  LyricHeader& header_;
  std::string held_;
  bool atLineStart_ = true;
  bool inHeaderLine_ = false;
  bool fileOpened_ = false;
  bool readFailed_ = false;
};

}  // namespace zv
