#include "lyric/time_tag.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "lyric/loose_scan.h"
#include "lyric/word_tags.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr std::size_t kShortestTagCloseIndex = 9;

// "00" to "99", two characters each: a field of a tag is written by one look-up.
struct TwoDigitTable {
  char digits[200];
  constexpr TwoDigitTable() : digits() {
    for (int value = 0; value < 100; ++value) {
      digits[2 * value] = static_cast<char>('0' + value / 10);
      digits[2 * value + 1] = static_cast<char>('0' + value % 10);
    }
  }
};
constexpr TwoDigitTable kTwoDigits;

char* WriteTwoDigits(char* to, long long value) {
  to[0] = kTwoDigits.digits[2 * value];
  to[1] = kTwoDigits.digits[2 * value + 1];
  return to + 2;
}

// Writes `value` as printf's "%02lld" writes it at `to` (room for 21 characters) and returns the
// end. A long shift or a long song gives tags of a hundred minutes and more, so those are written
// by hand as well.
char* WriteTwoDigitsAtLeast(char* to, long long value) {
  if (value >= 0 && value < 100) return WriteTwoDigits(to, value);
  if (value >= 0) {
    char digits[20];
    char* first = digits + sizeof digits;
    for (auto rest = static_cast<unsigned long long>(value); rest != 0; rest /= 10) {
      *--first = static_cast<char>('0' + rest % 10);
    }
    return std::copy(first, digits + sizeof digits, to);
  }
  char digits[32];
  const int length = std::snprintf(digits, sizeof digits, "%02lld", value);
  return std::copy(digits, digits + length, to);
}

// The most characters a tag is written with: two brackets, two separators and three numbers of
// up to 20 characters each.
constexpr std::size_t kLongestWrittenTag = 64;

// Writes "[mm:ss.cc]" (or with the word tag's brackets) at `to`, each field two digits at least,
// and returns the end. Written by hand: a shift or a sort formats one tag per line, and printf's
// format parsing was a large part of it.
char* WriteCentiseconds(char* to, long long minutes, long long seconds, long long centiseconds, TagBrackets brackets) {
  if (minutes >= 0 && minutes < 100 && seconds >= 0 && seconds < 100 && centiseconds >= 0 && centiseconds < 100) {
    to[0] = brackets.open;
    WriteTwoDigits(to + 1, minutes);
    to[3] = ':';
    WriteTwoDigits(to + 4, seconds);
    to[6] = '.';
    WriteTwoDigits(to + 7, centiseconds);
    to[9] = brackets.close;
    return to + 10;
  }
  *to++ = brackets.open;
  to = WriteTwoDigitsAtLeast(to, minutes);
  *to++ = ':';
  to = WriteTwoDigitsAtLeast(to, seconds);
  *to++ = '.';
  to = WriteTwoDigitsAtLeast(to, centiseconds);
  *to++ = brackets.close;
  return to;
}

std::string FormatCentiseconds(long long minutes, long long seconds, long long centiseconds,
                               TagBrackets brackets = kLineTagBrackets) {
  char tag[kLongestWrittenTag];
  return std::string(tag, WriteCentiseconds(tag, minutes, seconds, centiseconds, brackets));
}

// A tag in the plain written form: the open bracket, digits, ':', digits, '.', digits and the
// close bracket, with no white space or sign, at most nine digits a number. Nearly every tag
// is written so; it reads at once as what the loose reading below makes of it.
struct PlainTag {
  std::size_t length = 0;  // 0: the text does not start with such a tag
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `at` into `value` and moves past them: true for one to nine digits.
bool ReadPlainNumber(const char*& at, const char* end, int& value) {
  const char* first = at;
  const char* last = end - first > 9 ? first + 9 : end;
  value = 0;
  while (at < last && IsDigit(*at)) value = value * 10 + (*at++ - '0');
  return at != first && (at == end || !IsDigit(*at));
}

// The length of a tag as this program writes every one, "[mm:ss.xx]" with two digits a field.
constexpr std::size_t kWrittenTagLength = 10;

// Reads "[mm:ss.xx]" at `at`, which has ten characters, into `tag`; false when they are not such
// a tag. The eight characters between the brackets are read and checked as one 64-bit word, in
// place of a test and a branch each: every line of a lyric has such a tag or several.
// Always inlined: called for every tag, it costs little more than the call itself.
__attribute__((always_inline)) inline bool ReadWrittenTag(const char* at, TagBrackets brackets, PlainTag& tag) {
  if (at[0] != brackets.open || at[kWrittenTagLength - 1] != brackets.close) return false;
  std::uint64_t word;
  std::memcpy(&word, at + 1, sizeof word);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);  // the first character in the lowest byte, as below
#endif
  // Bytes 0, 1, 3, 4, 6 and 7 are digits, byte 2 is ':' and byte 5 is '.'.
  constexpr std::uint64_t kDigitBytes = 0xFFFF00FFFF00FFFFull;
  constexpr std::uint64_t kSeparators = (std::uint64_t{':'} << 16) | (std::uint64_t{'.'} << 40);
  if ((word & ~kDigitBytes) != kSeparators) return false;
  const std::uint64_t digits = word & kDigitBytes;
  // A byte is a digit when neither byte + 0x46 nor byte - 0x30 sets its top bit. A byte that is
  // not sets it in one of them whatever carry or borrow reaches it, and where all are digits none
  // arises, so the values below are exact.
  const std::uint64_t values = digits - 0x3030003030003030ull;
  if (((digits + 0x4646004646004646ull) | values) & 0x8080008080008080ull) return false;
  // Each field's tens times ten plus its units lands in the byte of its tens.
  const std::uint64_t fields = values * 10 + (values >> 8);
  tag = {kWrittenTagLength, static_cast<int>(fields & 0xFF), static_cast<int>((fields >> 24) & 0xFF),
         static_cast<int>((fields >> 48) & 0xFF)};
  return true;
}

PlainTag ReadPlainTag(std::string_view text, TagBrackets brackets) {
  PlainTag tag;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  if (begin == end || *begin != brackets.open) return tag;
  // "[mm:ss.xx]", as this program writes every tag, first.
  if (text.size() >= kWrittenTagLength && ReadWrittenTag(begin, brackets, tag)) return tag;
  const char* at = begin + 1;
  if (!ReadPlainNumber(at, end, tag.minutes) || at == end || *at != ':') return tag;
  ++at;
  if (!ReadPlainNumber(at, end, tag.seconds) || at == end || *at != '.') return tag;
  const char* const fraction = ++at;
  int digits = 0;
  if (!ReadPlainNumber(at, end, digits) || at == end || *at != brackets.close) return tag;
  const std::size_t close = static_cast<std::size_t>(at - begin);
  if (close < kShortestTagCloseIndex) return tag;
  tag.hundredths = (fraction[0] - '0') * 10 + (at - fraction > 1 ? fraction[1] - '0' : 0);
  tag.length = close + 1;
  return tag;
}

// Reads "[%d:%d.%d]" and returns the number of conversions. The digits after the point are a
// decimal fraction of a second, taken to the hundredth: [00:12.345] has 34, [00:12.5] has 50.
int ScanMinutesSecondsFraction(std::string_view tag, TagBrackets brackets, int& minutes, int& seconds,
                               int& fraction) {
  const PlainTag plain = ReadPlainTag(tag, brackets);
  if (plain.length != 0) {
    minutes = plain.minutes;
    seconds = plain.seconds;
    fraction = plain.hundredths;
    return 3;
  }
  LooseScanner scan(tag);
  if (!scan.Literal(brackets.open) || !scan.Integer(minutes)) return 0;
  if (!scan.Literal(':') || !scan.Integer(seconds)) return 1;
  if (!scan.Literal('.') || !scan.Hundredths(fraction)) return 2;
  return 3;
}

long long Clamp(long long value, long long low, long long high) { return value < low ? low : value > high ? high : value; }

// mm·6000 + ss·100 + xx, saturated at the int range (nine digits of minutes pass it).
int SaturatedCentiseconds(int minutes, int seconds, int hundredths) {
  return static_cast<int>(Clamp(minutes * 6000LL + seconds * 100LL + hundredths, INT_MIN, INT_MAX));
}

// Shifts are kept within a range that cannot overflow.
constexpr long long kLargestDelta = 4000000000000LL;

// delta × 100 truncated toward zero.
long long DeltaCentiseconds(double deltaSeconds) {
  const double hundredfold = deltaSeconds * 100.0;
  if (std::isnan(hundredfold)) return 0;
  // Compared, not fmin and fmax: those are calls into the maths library, made for every line.
  const double largest = static_cast<double>(kLargestDelta);
  return static_cast<long long>(hundredfold < -largest ? -largest : hundredfold > largest ? largest : hundredfold);
}

}  // namespace

std::string FormatTimeTag(double seconds) {
  constexpr double kLargestSeconds = kLargestTagCentiseconds / 100;
  double x = seconds > 0 ? std::fmin(seconds, kLargestSeconds) : 0.0;  // also NaN → 0
  int n = static_cast<int>(x);
  int minutes = n / 60;
  int wholeSeconds = n % 60;
  int centiseconds = static_cast<int>(((x - 60 * minutes) - wholeSeconds) * 100.0);
  return FormatCentiseconds(minutes, wholeSeconds, centiseconds);
}

std::string FormatCentisecondsTag(long long centiseconds) {
  long long t = Clamp(centiseconds, 0, kLargestTagCentiseconds);
  return FormatCentiseconds(t / 100 / 60, t / 100 % 60, t % 100);
}

std::size_t LeadingTimeTagLength(std::string_view text, TagBrackets brackets) {
  if (text.empty() || text[0] != brackets.open) return 0;
  if (const std::size_t plain = ReadPlainTag(text, brackets).length) return plain;
  std::size_t close = FindAnsiChar(text, brackets.close);
  if (close == std::string_view::npos || close < kShortestTagCloseIndex) return 0;
  LooseScanner scan(text.substr(0, close + 1));
  int minutes = 0;
  bool reads = scan.Literal(brackets.open) && scan.Integer(minutes) && scan.Literal(':') && scan.Float();
  return reads ? close + 1 : 0;
}

bool GetLeadingTimeTag(const std::string& text, std::string& tag) {
  std::size_t length = LeadingTimeTagLength(text);
  if (length == 0) return false;
  tag = text.substr(0, length);
  return true;
}

int TimeTagToCentiseconds(std::string_view tag, TagBrackets brackets) {
  int minutes = 0, seconds = 0, fraction = 0;
  int read = ScanMinutesSecondsFraction(tag, brackets, minutes, seconds, fraction);
  if (read < 2) return 0;
  return SaturatedCentiseconds(minutes, seconds, read == 3 ? fraction : 0);
}

LeadingTimeTag ReadLeadingTimeTag(std::string_view text) {
  if (text.empty() || text[0] != kLineTagBrackets.open) return {};  // the text after a line's tags
  PlainTag written;
  if (text.size() >= kWrittenTagLength && ReadWrittenTag(text.data(), kLineTagBrackets, written)) {
    return {kWrittenTagLength, written.minutes * 6000 + written.seconds * 100 + written.hundredths};
  }
  const PlainTag plain = ReadPlainTag(text, kLineTagBrackets);
  if (plain.length != 0) {
    return {plain.length, SaturatedCentiseconds(plain.minutes, plain.seconds, plain.hundredths)};
  }
  const std::size_t length = LeadingTimeTagLength(text);
  return {length, length != 0 ? TimeTagToCentiseconds(text.substr(0, length)) : 0};
}

bool ShiftTimeTag(std::string& tag, double deltaSeconds) {
  return ShiftTimeTagBy(tag, DeltaCentiseconds(deltaSeconds));
}

namespace {

// Writes the time moved by the centiseconds at `to`, as ShiftTimeTagBy writes it, and returns the end.
char* WriteMoved(char* to, int minutes, int seconds, int fraction, long long deltaCentiseconds, TagBrackets brackets) {
  long long t = (minutes * 60LL + seconds) * 100LL + fraction + Clamp(deltaCentiseconds, -kLargestDelta, kLargestDelta);
  const auto time = static_cast<unsigned long long>(Clamp(t, 0, kLargestTagCentiseconds));
  return WriteCentiseconds(to, static_cast<long long>(time / 6000), static_cast<long long>(time / 100 % 60),
                           static_cast<long long>(time % 100), brackets);
}

// Writes the tag at the start of `tag` moved by the centiseconds (see ShiftTimeTagBy) at `to` and
// returns the end; null, and nothing written, when it does not read as "[%d:%d.%d]".
char* WriteShiftedTag(std::string_view tag, long long deltaCentiseconds, TagBrackets brackets, char* to) {
  int minutes = 0, seconds = 0, fraction = 0;
  if (ScanMinutesSecondsFraction(tag, brackets, minutes, seconds, fraction) != 3) return nullptr;
  return WriteMoved(to, minutes, seconds, fraction, deltaCentiseconds, brackets);
}

// The line tag at the start of a text, and what it becomes when moved.
struct ShiftedLeadingTag {
  std::size_t length = 0;  // of the tag in the text; 0 when there is none or it does not read as "[%d:%d.%d]"
  char* end = nullptr;     // of the moved tag written
};

ShiftedLeadingTag WriteShiftedLeadingTag(std::string_view text, long long deltaCentiseconds, char* to) {
  const PlainTag plain = ReadPlainTag(text, kLineTagBrackets);
  if (plain.length != 0) {
    return {plain.length, WriteMoved(to, plain.minutes, plain.seconds, plain.hundredths, deltaCentiseconds, kLineTagBrackets)};
  }
  const std::size_t length = LeadingTimeTagLength(text);
  char* const end = length != 0 ? WriteShiftedTag(text.substr(0, length), deltaCentiseconds, kLineTagBrackets, to) : nullptr;
  return end ? ShiftedLeadingTag{length, end} : ShiftedLeadingTag{};
}

// The times of the tags written "[mm:ss.xx]" at the start of `line`, of `size` characters, that
// stay so when moved by the centiseconds (under a hundred minutes), moved: at most `most` of them,
// into `moved`; returns how many.
std::size_t MovedWrittenTags(const char* line, std::size_t size, long long deltaCentiseconds, std::uint32_t* moved,
                             std::size_t most) {
  const long long delta = Clamp(deltaCentiseconds, -kLargestDelta, kLargestDelta);
  constexpr long long kHundredMinutes = 100 * 6000;
  std::size_t count = 0;
  PlainTag tag;
  for (std::size_t pos = 0; count < most && size - pos >= kWrittenTagLength &&
                            ReadWrittenTag(line + pos, kLineTagBrackets, tag);
       pos += kWrittenTagLength) {
    const long long time = Clamp((tag.minutes * 60LL + tag.seconds) * 100LL + tag.hundredths + delta, 0,
                                 kLargestTagCentiseconds);
    if (time >= kHundredMinutes) break;
    moved[count++] = static_cast<std::uint32_t>(time);  // in 32 bits, where dividing is cheaper
  }
  return count;
}

// Writes the times as the digits of the "[mm:ss.xx]" tags at the start of `line`, one a tag.
void WriteWrittenTags(char* line, const std::uint32_t* times, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    char* const at = line + i * kWrittenTagLength;
    WriteTwoDigits(at + 1, times[i] / 6000);
    WriteTwoDigits(at + 4, times[i] / 100 % 60);
    WriteTwoDigits(at + 7, times[i] % 100);
  }
}

// Moves the tags written "[mm:ss.xx]" at the start of `line` that stay so when moved (under a
// hundred minutes), digits only, where they stand; returns the end of the last one moved.
std::size_t ShiftWrittenTagsInPlace(std::string& line, long long deltaCentiseconds) {
  constexpr std::size_t kTagsAtATime = 8;
  std::uint32_t moved[kTagsAtATime];
  std::size_t pos = 0;
  for (;;) {
    const std::size_t count =
        MovedWrittenTags(line.data() + pos, line.size() - pos, deltaCentiseconds, moved, kTagsAtATime);
    WriteWrittenTags(line.data() + pos, moved, count);
    pos += count * kWrittenTagLength;
    if (count < kTagsAtATime) return pos;
  }
}

}  // namespace

bool ShiftTimeTagBy(std::string& tag, long long deltaCentiseconds, TagBrackets brackets) {
  char shifted[kLongestWrittenTag];
  const char* const end = WriteShiftedTag(tag, deltaCentiseconds, brackets, shifted);
  if (!end) return false;
  tag.assign(shifted, static_cast<std::size_t>(end - shifted));
  return true;
}

namespace {

// Moves the tags from `pos` on, the rest of the line's leading run, which starts there, and returns
// its end. A moved tag as long as the tag it replaces is written where that stands. From the first
// that is not, the tags are built front to back in `rebuilt`, so a line of many tags costs its
// length, not its square; the line's first `pos` bytes, as returned, are then to be replaced by it.
std::size_t ShiftOtherLeadingTags(std::string& line, std::size_t pos, long long delta, std::string& rebuilt) {
  bool rebuilding = false;
  char moved[kLongestWrittenTag];
  while (pos < line.size() && line[pos] == kLineTagBrackets.open) {
    const ShiftedLeadingTag tag = WriteShiftedLeadingTag(std::string_view(line).substr(pos), delta, moved);
    if (tag.length == 0) break;
    const std::size_t movedLength = static_cast<std::size_t>(tag.end - moved);
    if (!rebuilding && movedLength != tag.length) {
      rebuilt.assign(line, 0, pos);
      rebuilding = true;
    }
    if (rebuilding) {
      rebuilt.append(moved, movedLength);
    } else {
      std::copy(moved, tag.end, line.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    pos += tag.length;
  }
  return pos;
}

}  // namespace

bool ShiftLineTags(std::string& line, double deltaSeconds) {
  const long long delta = DeltaCentiseconds(deltaSeconds);
  // Nearly every line's tags are written "[mm:ss.xx]" and stay so: those are moved in place, and
  // only a line with other tags goes the longer way.
  std::size_t pos = ShiftWrittenTagsInPlace(line, delta);
  std::string rebuilt;
  std::size_t tagsEnd = pos;
  if (pos < line.size() && line[pos] == kLineTagBrackets.open) {
    pos = ShiftOtherLeadingTags(line, pos, delta, rebuilt);
    tagsEnd = pos + LeadingTimeTagsLength(std::string_view(line).substr(pos));
  }
  const bool wordsShifted = ShiftWordTags(line, tagsEnd, delta);
  if (!rebuilt.empty()) line.replace(0, pos, rebuilt);
  return pos != 0 || wordsShifted;
}

bool ShiftLineTagsInPlace(char* line, std::size_t size, double deltaSeconds) {
  constexpr std::size_t kMostTags = 16;
  std::uint32_t moved[kMostTags];
  const std::size_t count = MovedWrittenTags(line, size, DeltaCentiseconds(deltaSeconds), moved, kMostTags);
  const std::size_t tagsEnd = count * kWrittenTagLength;
  // A further tag (of another form, one that would not stay so, or past the most read here) or a
  // word tag: left to ShiftLineTags.
  if (tagsEnd < size && line[tagsEnd] == kLineTagBrackets.open) return false;
  if (std::memchr(line + tagsEnd, kWordTagBrackets.open, size - tagsEnd)) return false;
  WriteWrittenTags(line, moved, count);
  return true;
}

std::size_t LeadingTimeTagsLength(std::string_view text) {
  if (text.empty() || text[0] != kLineTagBrackets.open) return 0;  // most text after the tags
  std::size_t pos = 0;
  while (std::size_t length = LeadingTimeTagLength(text.substr(pos))) pos += length;
  return pos;
}

}  // namespace zv
