#include "lyric/text_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts that differ only in a byte at any place of their last eight, in their length, or in a
// trailing NUL are told apart, and equal texts (read from other copies) get the number given
// first, while the table grows many times over.
TEST(TextNumbering, EqualTextsShareANumberAndOthersNeverDo) {
  std::vector<std::string> texts = {"", std::string(1, '\0'), "a", std::string("a\0", 2)};
  for (int length = 1; length < 20; ++length) {
    for (int place = 0; place < length; ++place) {
      std::string text(static_cast<std::size_t>(length), 'x');
      text[static_cast<std::size_t>(place)] = 'y';
      texts.push_back(text);
    }
  }
  for (int n = 0; n < 5000; ++n) texts.push_back("[00:01.00]line " + std::to_string(n));

  zv::TextNumbering numbering;
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(numbering.NumberOf(texts[i]), i) << i;
  const std::vector<std::string> copies = texts;
  for (std::size_t i = copies.size(); i-- > 0;) ASSERT_EQ(numbering.NumberOf(copies[i]), i) << i;
  EXPECT_EQ(numbering.Count(), texts.size());
}

}  // namespace
