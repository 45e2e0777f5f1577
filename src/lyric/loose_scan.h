#pragma once
// A cursor that reads text the way sscanf reads it with "%d", "%f" and literal characters, so
// that tags written loosely are recognised as the scanf formats of the LRC conventions would.
// Unlike sscanf it never overflows (integers saturate at the int range), ignores the locale and
// reads NUL bytes as ordinary non-matching characters.
#include <string_view>

namespace zv {

class LooseScanner {
 public:
  explicit LooseScanner(std::string_view text) : text_(text) {}

  // A literal format character: matches only that very character, without skipping white space.
  bool Literal(char c);
  // "%d": white space, an optional sign, then at least one decimal digit.
  bool Integer(int& value);
  // The digits after a decimal point, read like "%d" (white space, an optional sign, at least one
  // digit) but as a decimal fraction, in hundredths: the first two digits are the hundredths, a
  // single digit counts tens, further digits are cut ("5" 50, "05" 5, "345" 34).
  bool Hundredths(int& value);
  // "%f", as far as whether it converts: white space, an optional sign, then a digit, a full
  // stop followed by a digit, "inf" or "nan" (any case). The value is not needed by any caller.
  bool Float();

 private:
  void SkipSpace();
  // Skips white space and an optional sign at the cursor; true for "-". `at` is where the digits
  // start (the cursor itself stays until the number is read).
  bool SkipSpaceAndSign(std::size_t& at);
  bool Digit(std::size_t at) const;

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Like atoi: white space, an optional sign and the digits after them; 0 when there are none.
// Saturates at the int range.
int LooseAtoi(std::string_view text);

}  // namespace zv
