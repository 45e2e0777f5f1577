/*
 * Reads numbers and literal characters off a string_view through a cursor, pos_. Each number
 * reader calls SkipSpaceAndSign, which moves the cursor past white space but finds the sign and
 * digits with a local index. The cursor moves past them only when a digit follows, so a failed
 * read still consumes the white space. LooseAtoi runs Integer once on a fresh scanner.
 */
#include "lyric/loose_scan.h"

#include <climits>

namespace zv {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void LooseScanner::SkipSpace() {
  while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
}

bool LooseScanner::Digit(std::size_t at) const { return at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; }

bool LooseScanner::Literal(char c) {
  if (pos_ >= text_.size() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}

bool LooseScanner::SkipSpaceAndSign(std::size_t& at) {
  SkipSpace();
  at = pos_;
  bool negative = at < text_.size() && text_[at] == '-';
  if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) ++at;
  return negative;
}

bool LooseScanner::Integer(int& value) {
  std::size_t at = 0;
  bool negative = SkipSpaceAndSign(at);
  if (!Digit(at)) return false;
  long long magnitude = 0;
  for (; Digit(at); ++at) {
    // Digits past the int range are still consumed but no longer added, so magnitude stays below
    // INT_MAX*10+10 and fits a long long; "-2147483648" gives 2147483648, which is negated to
    // INT_MIN.
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text_[at] - '0');
  }
  long long signedValue = negative ? -magnitude : magnitude;
  value = static_cast<int>(signedValue < INT_MIN ? INT_MIN : signedValue > INT_MAX ? INT_MAX : signedValue);
  pos_ = at;
  return true;
}

bool LooseScanner::Hundredths(int& value) {
  std::size_t at = 0;
  bool negative = SkipSpaceAndSign(at);
  if (!Digit(at)) return false;
  int hundredths = 0;
  // weight runs 10, 1, then stays 0, since 0/10 is 0.
  for (int weight = 10; Digit(at); ++at, weight /= 10) hundredths += weight * (text_[at] - '0');
  value = negative ? -hundredths : hundredths;
  pos_ = at;
  return true;
}

bool LooseScanner::Float() {
  std::size_t at = 0;
  SkipSpaceAndSign(at);
  if (Digit(at) || (at < text_.size() && text_[at] == '.' && Digit(at + 1))) {
    bool seenPoint = false;
    // Only the first full stop is taken, so "1.2.3" stops before the second one.
    while (Digit(at) || (!seenPoint && at < text_.size() && text_[at] == '.')) {
      seenPoint = seenPoint || text_[at] == '.';
      ++at;
    }
    pos_ = at;
    return true;
  }
  for (std::string_view word : {"inf", "nan"}) {
    if (text_.size() - at >= word.size() && Lower(text_[at]) == word[0] && Lower(text_[at + 1]) == word[1] &&
        Lower(text_[at + 2]) == word[2]) {
      pos_ = at + word.size();
      return true;
    }
  }
  return false;
}

int LooseAtoi(std::string_view text) {
  LooseScanner scanner(text);
  int value = 0;
  return scanner.Integer(value) ? value : 0;
}

}  // namespace zv
