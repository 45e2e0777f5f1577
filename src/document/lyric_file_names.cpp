/*
 * Makes up lyric file names: the lyric path belonging to a song, and the proposed save name built
 * from artist and title converted from the code page to UTF-8.
 */
#include "document/lyric_file_names.h"

#include <algorithm>

#include "platform/codepage/codepage.h"

namespace zv {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// ANSI text as UTF-8. A byte that the code page cannot decode (held as U+DC00 + byte) stays
// that very byte.
std::string AnsiToUtf8(const std::string& ansi) {
  std::u16string text = AnsiToUtf16(ansi);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xDC80 && c < 0xDD00) {
      out += static_cast<char>(c - 0xDC00);
      continue;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

std::string LyricPathForSong(const std::string& songPath) {
  // The cut does not look for a dot: "x.mp3" gives "x.lrc", "x.flac" gives "x.flrc", and "ab"
  // gives "lrc".
  return songPath.substr(0, songPath.size() < 3 ? 0 : songPath.size() - 3) + "lrc";
}

std::string ProposedLyricName(const std::string& ansiArtist, const std::string& ansiTitle) {
  std::string name = AnsiToUtf8(ansiArtist) + "-" + AnsiToUtf8(ansiTitle) + ".lrc";
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

}  // namespace zv
