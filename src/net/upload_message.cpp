/*
 * Builds the upload message from the three fields and the lyric, each cut at its first zero byte,
 * then rewrites line breaks as "<br>" across the whole message, fields included. The file form
 * reads the lyric first and yields nothing when the path is empty or the read fails.
 */
#include "net/upload_message.h"

#include "platform/file/atomic_file.h"

namespace zv {
namespace {

constexpr char kLineBreak[] = "<br>";

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// Puts "<br>" in place of each occurrence of `from`, copying the text between matches unchanged;
// "a\nb" with "\n" gives "a<br>b".
std::string ReplaceAll(std::string_view text, std::string_view from) {
  std::string result;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    result.append(text, start, at - start);
    result += kLineBreak;
    start = at + from.size();
  }
  result.append(text, start);
  return result;
}

}  // namespace

std::string ReplaceLineBreaks(std::string_view text) {
  // CR LF is replaced first so a pair becomes one "<br>". Replacing LF first would turn "a\r\nb"
  // into "a\r<br>b" and then "a<br><br>b".
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n"), "\r"), "\n");
}

std::string ComposeUploadMessage(const UploadFields& fields, std::string_view lyric) {
  std::string message = "2%09S:";
  message.append(UpToZero(fields.artist));
  message += "|M:";
  message.append(UpToZero(fields.title));
  message += "|A:";
  message.append(UpToZero(fields.album));
  message += "|LRC:";
  message.append(UpToZero(lyric));
  return ReplaceLineBreaks(message);
}

std::optional<std::string> ComposeUploadMessageFromFile(const std::string& path, const UploadFields& fields) {
  if (path.empty()) return std::nullopt;
  std::string lyric;
  if (!ReadWholeFile(path, lyric)) return std::nullopt;
  return ComposeUploadMessage(fields, lyric);
}

}  // namespace zv
