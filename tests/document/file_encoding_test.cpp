#include <gtest/gtest.h>

#include "document/encoded_lyric_samples.h"
#include "document/encoding/encoding_detection.h"
#include "document/encoding/transcoding.h"

namespace zv {
namespace {

using test::EncodedLyricSamples;
using test::Gbk;
using test::Utf16Bytes;

bool IsValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t ignored;
    std::size_t length = Utf8SequenceAt(bytes, i, ignored);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

TEST(FileEncodingTest, EachSampleIsDetectedReadAndWrittenBackByteForByte) {
  for (const test::EncodedLyricSample& sample : EncodedLyricSamples()) {
    SCOPED_TRACE(sample.name);
    EXPECT_EQ(DetectFileEncoding(sample.bytes), sample.encoding);
    const std::string ansi = FileBytesToAnsi(sample.bytes, sample.encoding);
    EXPECT_EQ(AnsiToFileBytes(ansi, sample.encoding), sample.bytes);
    if (!sample.decodesWhole) continue;
    for (FileEncoding other : kFileEncodings) {  // there and back through every other encoding
      SCOPED_TRACE(FileEncodingName(other));
      EXPECT_EQ(TranscodeFile(TranscodeFile(sample.bytes, sample.encoding, other), other, sample.encoding), sample.bytes);
    }
  }
}

TEST(FileEncodingTest, GbkTextThatHappensToBeValidUtf8StaysGbkUnlessACharacterStandsAlone) {
  struct Case {
    const char* name;
    std::string bytes;
    FileEncoding expected;
  };
  const Case cases[] = {
      {"words of such characters", Gbk(u"[00:01.00]谢谢 失去 微笑\r\n[00:02.00]学习 写诗"), FileEncoding::Gbk},
      {"a name", Gbk(u"[ar:谢谢]"), FileEncoding::Gbk},
      // Cannot be told: one such character alone reads as a two-byte UTF-8 letter.
      {"one character alone", Gbk(u"[ti:谁]"), FileEncoding::Utf8},
      {"French", u8"[00:01.00]Déjà vu", FileEncoding::Utf8},
      {"Russian", u8"[00:01.00]Привет, мир", FileEncoding::Utf8},
      {"Greek", u8"[ti:Καλημέρα]", FileEncoding::Utf8},
      {"Japanese", u8"[ti:さくら]", FileEncoding::Utf8},
      {"an emoji", u8"[00:01.00]🎵", FileEncoding::Utf8},
      // Cannot be told: a short text of paired letters of that form reads as GBK.
      {"Portuguese word alone", u8"ção", FileEncoding::Gbk},
      {"common GBK text", Gbk(u"[ti:月亮代表我的心]"), FileEncoding::Gbk},
      {"UTF-8 with one broken byte", std::string(u8"[ti:歌]") + "\xFF", FileEncoding::Gbk},
      {"overlong UTF-8", "[ti:\xC0\xAF]", FileEncoding::Gbk},
      {"UTF-8 surrogate", "[ti:\xED\xA0\x80]", FileEncoding::Gbk},
      {"cut short", "[ti:\xE6\xAD", FileEncoding::Gbk},
      {"only a UTF-16 mark", "\xFF\xFE", FileEncoding::Utf16Le},
      {"only a UTF-8 mark", "\xEF\xBB\xBF", FileEncoding::Utf8Bom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectFileEncoding(c.bytes), c.expected);
  }
  EXPECT_TRUE(IsValidUtf8(cases[0].bytes));  // the point of the first cases
  EXPECT_TRUE(IsValidUtf8(cases[1].bytes));
}

TEST(FileEncodingTest, TextComesIntoTheCodePageWithoutItsMark) {
  const std::string song = Gbk(u"[ti:歌]\r\n[00:01.00]你好🎵\r\n");
  EXPECT_EQ(FileBytesToAnsi(std::string(u8"\uFEFF[ti:歌]\r\n[00:01.00]你好🎵\r\n"), FileEncoding::Utf8Bom), song);
  EXPECT_EQ(FileBytesToAnsi(Utf16Bytes(u"\uFEFF[ti:歌]\r\n[00:01.00]你好🎵\r\n", true), FileEncoding::Utf16Be), song);
  EXPECT_EQ(AnsiToFileBytes(song, FileEncoding::Utf16Le), Utf16Bytes(u"\uFEFF[ti:歌]\r\n[00:01.00]你好🎵\r\n", false));
  EXPECT_EQ(LyricFileContentAsGbk(Utf16Bytes(u"\uFEFF[ti:歌]\r\n[00:01.00]你好🎵\r\n", false)), song);
  EXPECT_EQ(LyricFileContentAsGbk(song), song);
}

TEST(FileEncodingTest, BytesThatDoNotDecodeAreCarriedIntoEveryEncoding) {
  const std::string broken = std::string(u8"\uFEFF[ti:歌]a") + "\xC3" "b\xFF";
  EXPECT_EQ(TranscodeFile(broken, FileEncoding::Utf8Bom, FileEncoding::Gbk), Gbk(u"[ti:歌]a") + "\xC3" "b\xFF");
  EXPECT_EQ(LyricFileContentAsGbk(broken), Gbk(u"[ti:歌]a") + "\xC3" "b\xFF");
  EXPECT_EQ(TranscodeFile(broken, FileEncoding::Utf8Bom, FileEncoding::Utf16Be),
            Utf16Bytes(u"\uFEFF[ti:歌]a", true) + "\xC3" + Utf16Bytes(u"b", true) + "\xFF");
  // A character of the carried range in the file itself is carried byte by byte, and so is a
  // private-use character that the code page gives back as another one.
  const std::string ownUtf8 = u8"a\U0010FE41b\uE78D";
  EXPECT_EQ(AnsiToFileBytes(FileBytesToAnsi(ownUtf8, FileEncoding::Utf8), FileEncoding::Utf8), ownUtf8);
  const std::string ownUtf16 = Utf16Bytes(u"\uFEFFa\U0010FE41b\uE78D", false);
  EXPECT_EQ(AnsiToFileBytes(FileBytesToAnsi(ownUtf16, FileEncoding::Utf16Le), FileEncoding::Utf16Le), ownUtf16);
  // GBK bytes that do not decode go into UTF-8 as they are.
  EXPECT_EQ(TranscodeFile("a\x80" "b", FileEncoding::Gbk, FileEncoding::Utf8), "a\x80" "b");
}

TEST(FileEncodingTest, NamedEncodingsAndTheirWords) {
  EXPECT_EQ(FileEncodingFromWord("GBK"), FileEncoding::Gbk);
  EXPECT_EQ(FileEncodingFromWord("utf8"), FileEncoding::Utf8);
  EXPECT_EQ(FileEncodingFromWord("UTF-8-BOM"), FileEncoding::Utf8Bom);
  EXPECT_EQ(FileEncodingFromWord("utf-16le"), FileEncoding::Utf16Le);
  EXPECT_EQ(FileEncodingFromWord("utf-16be"), FileEncoding::Utf16Be);
  EXPECT_EQ(FileEncodingFromWord("latin1"), std::nullopt);
  // A named UTF-8 keeps the file's own mark, or its absence; any other name is taken as it is.
  EXPECT_EQ(EncodingToRead("\xEF\xBB\xBF" "a", FileEncoding::Utf8), FileEncoding::Utf8Bom);
  EXPECT_EQ(EncodingToRead("a", FileEncoding::Utf8Bom), FileEncoding::Utf8);
  EXPECT_EQ(EncodingToRead("\xEF\xBB\xBF" "a", FileEncoding::Gbk), FileEncoding::Gbk);
  EXPECT_EQ(FileBytesToAnsi("\xEF\xBB\xBF" "a", FileEncoding::Gbk), "\xEF\xBB\xBF" "a");
}

}  // namespace
}  // namespace zv
