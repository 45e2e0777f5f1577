/*
 * Checks EncodeBase64 and DecodeBase64 against fixed pairs, round-trips every byte value at
 * several lengths, and lists inputs the decoder must refuse with nullopt.
 */
#include "net/base64.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Base64Test, EncodesWithPaddingForOneAndTwoTrailingBytes) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"", ""},
      {"abc", "YWJj"},
      {"abcd", "YWJjZA=="},   // length 1 modulo 3
      {"abcde", "YWJjZGU="},  // length 2 modulo 3
      {"\xFB\xFF\xBF", "+/+/"},
      {std::string("\0\0\0", 3), "AAAA"},
      {"2%09S:", "MiUwOVM6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64(c.bytes), c.text) << c.text;
    EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // Lengths 0, 85, 170 and 255 leave remainders 0, 1, 2 and 0 modulo 3, covering each padding
  // case.
  for (std::size_t n = 0; n <= all.size(); n += 85) {
    const std::string bytes = all.substr(0, n);
    const std::string text = EncodeBase64(bytes);
    // Four characters per started group of three: 85 bytes give 87 / 3 * 4 = 116.
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
}

TEST(Base64Test, DecodingRefusesWhatIsNoBase64) {
  // Each is malformed: a length not a multiple of four, padding inside or too long, a stray
  // character, a space, data after padding, or a trailing newline.
  for (const char* text : {"YWJ", "YW=j", "YWJj=", "Y===", "YWJ*", "YW Jj", "=AAA", "YQ==YWJj", "YWJjZA=\n"})
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace zv
