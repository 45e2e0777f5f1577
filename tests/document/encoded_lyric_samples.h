#pragma once
// Lyric files as they come, one for each encoding the editor reads and the cases between them.
// Each is already in the form the editor writes (header lines first, in order, CR LF line ends,
// tags in the written form), so a file opened and saved unchanged must come back byte for byte.
#include <string>
#include <vector>

#include "document/encoding/file_encoding.h"
#include "platform/codepage/codepage.h"

namespace zv::test {

inline std::string Gbk(const std::u16string& text) { return Utf16ToAnsi(text); }

inline std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
  std::string bytes;
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

struct EncodedLyricSample {
  const char* name;
  std::string bytes;
  FileEncoding encoding;
  std::u16string title;
  std::u16string artist;
  std::u16string text;  // as the editor shows it, lines joined by "\n"
  // Every byte decodes in the file's encoding. Bytes that do not are carried through within
  // that encoding only: in another one they may join their neighbours.
  bool decodesWhole = true;
};

inline std::vector<EncodedLyricSample> EncodedLyricSamples() {
  const std::string bom8 = "\xEF\xBB\xBF";
  return {
      {"GbkWithHeaders",
       Gbk(u"[ti:月亮代表我的心]\r\n[ar:邓丽君]\r\n[00:01.00]你问我爱你有多深\r\n[00:05.50]我爱你有几分"),
       FileEncoding::Gbk, u"月亮代表我的心", u"邓丽君", u"[00:01.00]你问我爱你有多深\n[00:05.50]我爱你有几分"},
      {"GbkWithoutHeaders", Gbk(u"[00:01.00]你问我爱你有多深\r\n[00:05.50]我爱你有几分\r\n"), FileEncoding::Gbk, u"",
       u"", u"[00:01.00]你问我爱你有多深\n[00:05.50]我爱你有几分\n"},
      // Every character here has a lead byte C2–DF and a trail byte A1–BF: valid UTF-8 by chance.
      {"GbkThatIsValidUtf8", Gbk(u"[ti:微笑]\r\n[00:01.00]谢谢 失去 微笑\r\n"), FileEncoding::Gbk, u"微笑", u"",
       u"[00:01.00]谢谢 失去 微笑\n"},
      {"GbkWithUndecodableBytes", Gbk(u"[ti:歌]\r\n[00:01.00]") + "\x80x\xFF\r\n", FileEncoding::Gbk, u"歌", u"",
       u"[00:01.00]\xDC80x\xDCFF\n", false},
      {"Utf8", u8"[ti:月亮代表我的心]\r\n[ar:邓丽君]\r\n[00:01.00]你问我爱你有多深\r\n", FileEncoding::Utf8,
       u"月亮代表我的心", u"邓丽君", u"[00:01.00]你问我爱你有多深\n"},
      {"Utf8Latin", u8"[ti:Café]\r\n[00:01.00]Déjà vu, señor\r\n", FileEncoding::Utf8, u"Café", u"",
       u"[00:01.00]Déjà vu, señor\n"},
      {"Utf8WithMark", bom8 + u8"[ti:月亮]\r\n[ar:Zoë]\r\n[00:01.00]你好 — hello\r\n", FileEncoding::Utf8Bom,
       u"月亮", u"Zoë", u"[00:01.00]你好 — hello\n"},
      // A broken sequence and a byte that never starts one: shown as private-use characters,
      // written back as they were.
      {"Utf8WithMarkAndBrokenBytes", bom8 + u8"[ti:歌]\r\n[00:01.00]a" + "\xC3" "b\xFF\r\n", FileEncoding::Utf8Bom,
       u"歌", u"", u"[00:01.00]a\U0010FEC3b\U0010FEFF\n", false},
      {"Utf16Le", Utf16Bytes(u"\uFEFF[ti:歌]\r\n[ar:𠀋]\r\n[00:01.00]你好🎵\r\n", false), FileEncoding::Utf16Le,
       u"歌", u"𠀋", u"[00:01.00]你好🎵\n"},
      {"Utf16Be", Utf16Bytes(u"\uFEFF[ti:歌]\r\n[00:01.00]你好🎵\r\n[00:02.00]再见", true), FileEncoding::Utf16Be,
       u"歌", u"", u"[00:01.00]你好🎵\n[00:02.00]再见"},
      // An unpaired surrogate and an odd last byte.
      {"Utf16LeWithBrokenUnits", Utf16Bytes(u"\uFEFF[00:01.00]a", false) + std::string("\x00\xD8" "b", 3), FileEncoding::Utf16Le,
       u"", u"", u"[00:01.00]a\U0010FE00\U0010FED8\U0010FE62", false},
      {"Empty", "", FileEncoding::Gbk, u"", u"", u""},
      {"OnlyAscii", "[ti:Song]\r\n[ar:Singer]\r\n[00:01.00]la la la\r\n", FileEncoding::Gbk, u"Song", u"Singer",
       u"[00:01.00]la la la\n"},
  };
}

}  // namespace zv::test
