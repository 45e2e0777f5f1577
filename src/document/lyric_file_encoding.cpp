/*
 * Reads a lyric stream whole under a byte limit, settles its encoding and turns it into code-page
 * text. On save, it joins the editor lines by CR LF and converts header and text into the save
 * encoding. ReadDecodedLyric decodes only after ReadLyricBytes succeeded, and WriteInFileEncoding
 * clears the modified flag only after a whole write.
 */
#include "document/lyric_file_encoding.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "document/encoding/encoding_detection.h"
#include "document/encoding/transcoding.h"
#include "document/lyric_document.h"
#include "lyric/header.h"
#include "lyric/lyric_buffer.h"
#include "platform/file/atomic_file.h"

namespace zv {

LyricReadStatus ReadLyricBytes(std::FILE* stream, std::size_t byteLimit, std::string& bytes) {
  bytes.clear();
  // A file says how large it is: room made at once spares the copies of a string that grows.
  struct stat info {};
  if (fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), byteLimit) + 1);
  char buffer[1 << 16];
  for (;;) {
    std::size_t count = std::fread(buffer, 1, sizeof buffer, stream);
    // Checked before appending, so bytes never exceeds byteLimit and the subtraction cannot wrap.
    // For example, with a limit of 100000 and 65536 bytes held, only 34464 more fit, so a second
    // full read gives TooLarge.
    if (count > byteLimit - bytes.size()) return {LyricReadProblem::TooLarge, 0, byteLimit};
    // A short read is either the end or an error; ferror tells them apart, and errno goes into the
    // status.
    if (count < sizeof buffer && std::ferror(stream)) return {LyricReadProblem::ReadError, errno, 0};
    bytes.append(buffer, count);
    // A file whose size is an exact multiple of the buffer ends on a later read of 0 bytes.
    if (count < sizeof buffer) return LyricReadStatus();
  }
}

DecodedLyric ReadDecodedLyric(std::FILE* stream, std::size_t byteLimit, std::optional<FileEncoding> named) {
  DecodedLyric lyric;
  std::string bytes;
  lyric.status = ReadLyricBytes(stream, byteLimit, bytes);
  if (lyric.status.problem != LyricReadProblem::None) return lyric;
  lyric.encoding = EncodingToRead(bytes, named);
  // GBK bytes are the text as they are: moved, not copied, as a lyric may be large.
  lyric.text = lyric.encoding == FileEncoding::Gbk ? std::move(bytes) : FileBytesToAnsi(bytes, lyric.encoding);
  return lyric;
}

std::string EditorTextForSave(const LyricBuffer& editor) {
  std::string text;
  const int lines = editor.GetLineCount();
  for (int line = 0; line < lines; ++line) {
    if (line > 0) text += "\r\n";
    text += editor.GetLine(line);
  }
  return text;
}

void LyricDocument::TakeFileEncoding(FileEncoding encoding) {
  // After a load all three match: saves keep the file's own encoding until the user picks another.
  fileEncoding_ = saveEncoding_ = textEncoding_ = encoding;
}

bool LyricDocument::WriteInFileEncoding(AtomicFile& target, const std::string& headerBlock) {
  if (!WriteWhole(target, AnsiToFileBytes(headerBlock + EditorTextForSave(*editor_), saveEncoding_)))
    return false;
  editor_->SetModify(false);
  return true;
}

}  // namespace zv
