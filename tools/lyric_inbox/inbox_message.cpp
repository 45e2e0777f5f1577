/*
 * Decodes an upload body from Base64 and checks that it begins with kStart and holds no CR, LF or
 * zero byte. It then splits the body at the first "|M:", "|A:" and "|LRC:", searching each one
 * after the previous. In the lyric part, "<br>" becomes CR LF. StoredFileName joins artist and
 * title, converts them through UTF-16 into UTF-8, replaces characters a file name cannot hold, and
 * cuts the result at a UTF-8 character boundary.
 */
#include "lyric_inbox/inbox_message.h"

#include "net/base64.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr std::string_view kStart = "2%09S:";
constexpr std::string_view kLineBreak = "<br>";
constexpr std::size_t kMaxNameBytes = 200;

// The first "|" + rest at or after `from` whose "|" is a whole character.
std::size_t FindSeparator(std::string_view message, std::string_view rest, std::size_t from) {
  for (std::size_t bar = FindAnsiChar(message, '|', from); bar != std::string_view::npos;
       bar = FindAnsiChar(message, '|', bar + 1)) {
    // Only a "|" followed directly by `rest` counts. So a field may itself contain "|", and substr
    // simply comes up short near the end.
    if (message.substr(bar + 1, rest.size()) == rest) return bar;
  }
  return std::string_view::npos;
}

std::string RestoreLineBreaks(std::string_view text) {
  std::string restored;
  std::size_t start = 0;
  // Each search resumes after the last "<br>" replaced, so "a<br>b<br>" becomes "a\r\nb\r\n". Text
  // without "<br>" is copied unchanged.
  for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, start)) {
    restored.append(text, start, at - start);
    restored += "\r\n";
    start = at + kLineBreak.size();
  }
  restored.append(text, start);
  return restored;
}

// Encodes one code point in 1 to 4 bytes by its size. For example, U+00E9 gives 0xC0|3 = 0xC3,
// then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// GBK text as UTF-8 for a file name; what cannot be a name's character becomes "_".
std::string NameInUtf8(const std::string& ansi) {
  const std::u16string text = AnsiToUtf16(ansi);
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    // A high half followed by a low half forms one code point. For example, 0xD83C 0xDFB5 gives
    // 0x10000 + 0xF000 + 0x3B5 = 0x1F3B5. The ++i consumes the low half.
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = U'_';  // a byte that is no GBK character, or a broken pair
    }
    // Control characters, DEL and "/" become "_", so the name can never reach into a subfolder.
    if (c < 0x20 || c == 0x7F || c == U'/') c = U'_';
    AppendUtf8(name, c);
  }
  return name;
}

// At most `limit` bytes, not ending inside a UTF-8 sequence.
std::string CutAtCharacter(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::optional<ReceivedLyric> ParseUploadBody(std::string_view body) {
  const std::optional<std::string> decoded = DecodeBase64(body);
  if (!decoded) return std::nullopt;
  const std::string_view message = *decoded;
  if (message.substr(0, kStart.size()) != kStart) return std::nullopt;
  // The explicit length of 3 puts the zero byte into the set; a plain literal would end before it.
  if (message.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;

  // Each search begins past the previous separator. The +3, +3 and +5 skip "|M:", "|A:" and
  // "|LRC:", and any field may be empty.
  const std::size_t title = FindSeparator(message, "M:", kStart.size());
  if (title == std::string_view::npos) return std::nullopt;
  const std::size_t album = FindSeparator(message, "A:", title + 3);
  if (album == std::string_view::npos) return std::nullopt;
  const std::size_t lyric = FindSeparator(message, "LRC:", album + 3);
  if (lyric == std::string_view::npos) return std::nullopt;

  ReceivedLyric received;
  received.artist = message.substr(kStart.size(), title - kStart.size());
  received.title = message.substr(title + 3, album - title - 3);
  received.album = message.substr(album + 3, lyric - album - 3);
  received.lyric = RestoreLineBreaks(message.substr(lyric + 5));
  return received;
}

std::string StoredFileName(const ReceivedLyric& lyric) {
  // Artist and title are joined before the cut, so the 200-byte limit covers the whole stem and
  // ".lrc" is added after it.
  std::string name = CutAtCharacter(NameInUtf8(lyric.artist + " - " + lyric.title), kMaxNameBytes);
  if (!name.empty() && name.front() == '.') name.front() = '_';
  return name + ".lrc";
}

}  // namespace zv
