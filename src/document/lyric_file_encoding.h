#pragma once
// The file-encoding layer of the lyric document: a lyric file is read whole, its encoding told
// (or named by the user) and its text put into the system's code page before the reading
// filter sees it; a save converts the text back into the encoding chosen for the file.
#include <cstdio>
#include <optional>
#include <string>

#include "document/encoding/file_encoding.h"
#include "document/lyric_reading_filter.h"

namespace zv {

class LyricBuffer;

// A lyric file read whole and put into the code page.
struct DecodedLyric {
  LyricReadStatus status;                    // ReadError or TooLarge when it could not be read whole
  FileEncoding encoding = FileEncoding::Gbk;  // the encoding it was read in
  std::string text;                          // its text in the code page, without a byte-order mark
};

// Reads `stream` to its end into `bytes`; ReadError or TooLarge (more than `byteLimit` bytes)
// when it cannot be read whole.
LyricReadStatus ReadLyricBytes(std::FILE* stream, std::size_t byteLimit, std::string& bytes);

// Reads `stream` to its end, at most `byteLimit` bytes, in the encoding `named` or, without one,
// the encoding detected.
DecodedLyric ReadDecodedLyric(std::FILE* stream, std::size_t byteLimit, std::optional<FileEncoding> named);

// The editor text as a save hands it out: its lines joined by CR LF.
std::string EditorTextForSave(const LyricBuffer& editor);

}  // namespace zv
