#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>

namespace {

using zv::AnsiCharLength;
using zv::AnsiToUtf16;
using zv::FindAnsiChar;
using zv::Utf16ToAnsi;

// "时间" and "癩" in GBK; the second byte of "癩" is ']'.
const std::string kShiJian = "\xCA\xB1\xBC\xE4";
const std::string kLai = "\xB0\x5D";

TEST(Codepage, DecodesAndEncodesChineseText) {
  EXPECT_EQ(AnsiToUtf16("[00:01.00]" + kShiJian), u"[00:01.00]时间");
  EXPECT_EQ(Utf16ToAnsi(u"歌名"), "\xB8\xE8\xC3\xFB");
  EXPECT_EQ(AnsiToUtf16(kLai), u"癩");
  EXPECT_EQ(Utf16ToAnsi(u"癩"), kLai);
}

TEST(Codepage, FourByteSequencesCoverEveryCharacter) {
  // U+0080 and U+1F600 have no double-byte code: GB18030 writes them with four bytes.
  const std::u16string text = u"\u0080\U0001F600";
  std::string bytes = Utf16ToAnsi(text);
  EXPECT_EQ(bytes, "\x81\x30\x81\x30\x94\x39\xFC\x36");
  EXPECT_EQ(AnsiToUtf16(bytes), text);
  EXPECT_EQ(AnsiCharLength(bytes, 0), 4u);
  EXPECT_EQ(AnsiCharLength(bytes, 4), 4u);
  // Many of them in one text: four bytes for one unit take more room than a unit is given.
  std::u16string many;
  std::string manyBytes;
  for (int i = 0; i < 1000; ++i) {
    many += text + u"x";
    manyBytes += bytes + "x";
  }
  EXPECT_EQ(Utf16ToAnsi(many), manyBytes);
  EXPECT_EQ(AnsiToUtf16(manyBytes), many);
}

TEST(Codepage, UndecodableBytesBecomeEscapesAndComeBack) {
  // 0x80 and 0xFF never start a character; 0x81 at the end has no trail byte; 0x81 0x7F is no pair.
  const std::string bytes = std::string("a\x80") + "\xFF" + "b\x81\x7F" + "c\x81";
  std::u16string text = AnsiToUtf16(bytes);
  EXPECT_EQ(text, std::u16string(u"a\xDC80\xDCFF" u"b\xDC81\x7F" u"c\xDC81"));
  EXPECT_EQ(Utf16ToAnsi(text), bytes);
}

TEST(Codepage, UnencodableUnitsBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToAnsi(std::u16string(u"x\xDC10y\xD800")), "x?y?");
}

TEST(Codepage, SequencesThatDecodeToACharacterWithAnotherCodeComeBackAsWritten) {
  // 95 32 90 31 decodes to a character that GB18030 also writes as a double-byte code.
  const std::string bytes = "ab\x95\x32\x90\x31" + kShiJian;
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(bytes)), bytes);
  // Appended after other text, the second decoding replaces only what this text added.
  std::u16string text = u"[00:01.00]";
  zv::AppendAnsiAsUtf16(bytes, text);
  EXPECT_EQ(text, u"[00:01.00]" + AnsiToUtf16(bytes));
}

TEST(Codepage, ArbitraryBytesRoundTripExactly) {
  std::mt19937 random(7);
  // Bytes biased toward lead, trail and digit bytes so that broken sequences are frequent.
  const std::string alphabet = std::string("\x81\x95\xB0\xCA\xFE\xFF\x80\x30\x39\x5D\x5B\x7C\x40\x7F\r\n a") + '\0';
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 40, '\0');
    for (char& c : bytes) c = round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    ASSERT_EQ(Utf16ToAnsi(AnsiToUtf16(bytes)), bytes) << "round " << round;
  }
}

// What iconv alone makes of `in` between `from` and `to`; empty when it cannot convert all of it.
std::string IconvWhole(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  std::string out(4 * in.size() + 8, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t left = in.size();
  char* dst = out.data();
  std::size_t room = out.size();
  const bool whole = iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1) && left == 0;
  iconv_close(cd);
  out.resize(whole ? out.size() - room : 0);
  return out;
}

std::u16string FromUtf16Bytes(const std::string& bytes) {
  return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}

// The converters remember what iconv made of each two-byte sequence and each unit; what they
// give must be iconv's own answer for every one of them, between ASCII as in a lyric line.
TEST(Codepage, EveryPairAndEveryUnitConvertsAsIconvDoes) {
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string bytes = {'[', static_cast<char>(lead), static_cast<char>(trail), ']'};
      const std::string reference = IconvWhole("UTF-16LE", "GB18030", bytes);
      const std::u16string text = AnsiToUtf16(bytes);
      if (!reference.empty() && Utf16ToAnsi(FromUtf16Bytes(reference)) == bytes) {
        ASSERT_EQ(text, FromUtf16Bytes(reference)) << std::hex << lead << " " << trail;
      }
      ASSERT_EQ(Utf16ToAnsi(text), bytes) << std::hex << lead << " " << trail;
    }
  }
  for (char32_t unit = 0x80; unit <= 0xFFFF; ++unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) continue;
    const std::u16string text = {u'a', static_cast<char16_t>(unit), u'b'};
    const std::string reference =
        IconvWhole("GB18030", "UTF-16LE", std::string(reinterpret_cast<const char*>(text.data()), 6));
    ASSERT_EQ(Utf16ToAnsi(text), reference.empty() ? "a?b" : reference) << std::hex << unit;
  }
}

// Plain bytes (ASCII and known pairs) are measured and cut without decoding; anything else is
// left to the full decoder. A pair whose trail byte is ASCII stays one character.
TEST(Codepage, PlainBytesAreMeasuredAndCutAsTheirDecodedText) {
  struct Case {
    std::string bytes;
    std::size_t length;  // zv::kNotPlainAnsi when not plain
  };
  const Case cases[] = {
      {"", 0},
      {"[00:01.00]" + kShiJian + " la", 15},
      {kLai + "]", 2},
      {"x\x81", zv::kNotPlainAnsi},               // a lone lead byte at the end
      {"\x81 A", zv::kNotPlainAnsi},              // a lead byte before no trail byte
      {"\x81\x30\x81\x30", zv::kNotPlainAnsi},  // a four-byte code
      {"\x80", zv::kNotPlainAnsi},
      {"ab\x95\x32\x90\x31", zv::kNotPlainAnsi},  // four bytes for a character that also has a pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(zv::PlainAnsiLength(c.bytes), c.length);
    std::string plain;
    const std::u16string decoded = AnsiToUtf16(c.bytes);
    EXPECT_EQ(zv::AppendUtf16AsPlainAnsi(decoded, plain), c.length != zv::kNotPlainAnsi);
    if (c.length == zv::kNotPlainAnsi) continue;
    EXPECT_EQ(plain, c.bytes);
    for (std::size_t units = 0; units <= c.length; ++units) {
      EXPECT_EQ(AnsiToUtf16(c.bytes.substr(0, zv::PlainAnsiOffset(c.bytes, units))), decoded.substr(0, units));
    }
  }
}

TEST(Codepage, CharacterLengthAndSearchStepOverTrailBytes) {
  const std::string text = "[ti:" + kLai + "]|" + kLai;
  EXPECT_EQ(AnsiCharLength(text, 4), 2u);
  EXPECT_EQ(AnsiCharLength(text, 6), 1u);
  EXPECT_EQ(FindAnsiChar(text, ']'), 6u);
  EXPECT_EQ(FindAnsiChar(text, '|'), 7u);
  EXPECT_EQ(FindAnsiChar(text, ']', 7), std::string::npos);
  // A lead byte at the end, or before a byte that is no trail, is a character of its own.
  EXPECT_EQ(AnsiCharLength("\xB0", 0), 1u);
  EXPECT_EQ(AnsiCharLength("\xB0\x30]", 0), 1u);
  EXPECT_EQ(FindAnsiChar("\xB0\x30]", ']'), 2u);
}

}  // namespace
