// Round trip: arbitrary bytes, their encoding told and their text put into the code page, read
// through the lyric reading filter into a TextBuffer and saved without a header come back as they
// were, apart from what the filter does on purpose: header lines are taken out, leading time tags
// are shifted by the offset and rewritten in the written form (first 4,093 bytes of a line only),
// and every line break is written as CR LF. The text in the code page goes back into the file's
// encoding, or any encoding the user names, byte for byte (behind the named encoding's mark).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/encoding/encoding_detection.h"
#include "document/encoding/transcoding.h"
#include "document/lyric_reading_filter.h"
#include "lyric/header.h"
#include "lyric/text_buffer.h"
#include "lyric/time_tag.h"
#include "platform/file/atomic_file.h"

namespace {

// What the filter should make of the file, followed by the editor's way of writing line breaks.
std::string Expected(const std::string& bytes) {
  std::string translated;  // CR LF read as LF
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    translated += bytes[i];
  }
  zv::LyricHeader header;
  std::string text;
  for (std::size_t begin = 0; begin < translated.size();) {
    std::size_t lf = translated.find('\n', begin);
    std::size_t end = lf == std::string::npos ? translated.size() : lf + 1;
    std::size_t firstEnd = std::min(end, begin + zv::LyricReadingFilter::kPieceBytes);
    std::string first = translated.substr(begin, firstEnd - begin);
    if (!zv::ParseHeaderLine(first, header)) {
      zv::ShiftLineTags(first, header.offset / 1000.0);
      text += first + translated.substr(firstEnd, end - firstEnd);
    }
    begin = end;
  }
  std::string saved;  // "\r\n" and "\n" are one line break each, written as CR LF
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    saved += text[i] == '\n' ? std::string("\r\n") : std::string(1, text[i]);
  }
  return saved;
}

std::string OutputPath() {
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/fuzz_reading_filter." + std::to_string(getpid());
}

// Reading in `encoding` and writing back gives the bytes, behind the encoding's mark. GBK text
// is written as it was read, without a conversion.
void CheckEncodingRoundTrip(const std::string& bytes, zv::FileEncoding encoding) {
  if (encoding == zv::FileEncoding::Gbk) return;
  const std::string mark(zv::ByteOrderMark(encoding));
  const std::string expected = bytes.compare(0, mark.size(), mark) == 0 ? bytes : mark + bytes;
  if (zv::AnsiToFileBytes(zv::FileBytesToAnsi(bytes, encoding), encoding) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string fileBytes(reinterpret_cast<const char*>(data), size);
  const zv::FileEncoding encoding = zv::DetectFileEncoding(fileBytes);
  CheckEncodingRoundTrip(fileBytes, encoding);
  for (zv::FileEncoding named : zv::kFileEncodings) CheckEncodingRoundTrip(fileBytes, zv::EncodingToRead(fileBytes, named));

  std::string bytes = zv::FileBytesToAnsi(fileBytes, encoding);
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (!file) return 0;
  zv::LyricHeader header;
  zv::LyricReadingFilter filter(header);
  zv::TextBuffer editor;
  editor.StreamInText([&](std::FILE*, char* buffer, long count, long* done) { return filter(file, buffer, count, done); });
  std::fclose(file);

  // The same bytes read where they lie in memory give the same text and the same header.
  zv::LyricHeader memoryHeader;
  zv::LyricReadingFilter memoryFilter(memoryHeader);
  memoryFilter.ReadFrom(bytes);
  zv::TextBuffer memoryEditor;
  memoryEditor.StreamInText(
      [&](std::FILE*, char* buffer, long count, long* done) { return memoryFilter(nullptr, buffer, count, done); });
  if (memoryEditor.GetWholeText() != editor.GetWholeText() || memoryHeader.offset != header.offset ||
      memoryHeader.title != header.title) {
    std::abort();
  }

  // And filtered where they lie and handed over whole.
  zv::LyricHeader inPlaceHeader;
  zv::LyricReadingFilter inPlaceFilter(inPlaceHeader);
  std::string inPlace = bytes;
  if (!inPlaceFilter.FilterInPlace(inPlace)) std::abort();
  zv::TextBuffer inPlaceEditor;
  inPlaceEditor.StreamInWhole(zv::LineText(inPlace));
  if (inPlaceEditor.GetWholeText() != editor.GetWholeText() || inPlaceHeader.offset != header.offset ||
      inPlaceHeader.title != header.title) {
    std::abort();
  }

  static const std::string path = OutputPath();
  std::string saved;
  if (editor.GetTextLength() > 0) {
    if (!editor.SaveToFile(path)) std::abort();
    if (!zv::ReadWholeFile(path, saved)) std::abort();
    std::remove(path.c_str());
  }
  if (saved != Expected(bytes)) std::abort();

  // Saved straight after it is handed over, before any line is looked at, the same.
  zv::TextBuffer unread;
  unread.StreamInWhole(zv::LineText(std::move(inPlace)));
  std::string savedUnread;
  if (!unread.SaveToFile(path) || !zv::ReadWholeFile(path, savedUnread)) std::abort();
  std::remove(path.c_str());
  if (savedUnread != saved) std::abort();
  return 0;
}
