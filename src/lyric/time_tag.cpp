#include "lyric/time_tag.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "lyric/loose_scan.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr std::size_t kShortestTagCloseIndex = 9;
constexpr long long kLargestCentiseconds = INT_MAX;

std::string FormatCentiseconds(long long minutes, long long seconds, long long centiseconds) {
  char text[64];
  std::snprintf(text, sizeof text, "[%02lld:%02lld.%02lld]", minutes, seconds, centiseconds);
  return text;
}

// Reads "[%d:%d.%d]" and returns the number of conversions. The digits after the point are a
// decimal fraction of a second, taken to the hundredth: [00:12.345] has 34, [00:12.5] has 50.
int ScanMinutesSecondsFraction(std::string_view tag, int& minutes, int& seconds, int& fraction) {
  LooseScanner scan(tag);
  if (!scan.Literal('[') || !scan.Integer(minutes)) return 0;
  if (!scan.Literal(':') || !scan.Integer(seconds)) return 1;
  if (!scan.Literal('.') || !scan.Hundredths(fraction)) return 2;
  return 3;
}

long long Clamp(long long value, long long low, long long high) { return value < low ? low : value > high ? high : value; }

// delta × 100 truncated toward zero, kept within a range that cannot overflow.
long long DeltaCentiseconds(double deltaSeconds) {
  double hundredfold = deltaSeconds * 100.0;
  if (std::isnan(hundredfold)) return 0;
  return static_cast<long long>(std::fmax(-4e12, std::fmin(4e12, hundredfold)));
}

}  // namespace

std::string FormatTimeTag(double seconds) {
  constexpr double kLargestSeconds = kLargestCentiseconds / 100;
  double x = seconds > 0 ? std::fmin(seconds, kLargestSeconds) : 0.0;  // also NaN → 0
  int n = static_cast<int>(x);
  int minutes = n / 60;
  int wholeSeconds = n % 60;
  int centiseconds = static_cast<int>(((x - 60 * minutes) - wholeSeconds) * 100.0);
  return FormatCentiseconds(minutes, wholeSeconds, centiseconds);
}

std::string FormatCentisecondsTag(long long centiseconds) {
  long long t = Clamp(centiseconds, 0, kLargestCentiseconds);
  return FormatCentiseconds(t / 100 / 60, t / 100 % 60, t % 100);
}

std::size_t LeadingTimeTagLength(std::string_view text) {
  if (text.empty() || text[0] != '[') return 0;
  std::size_t close = FindAnsiChar(text, ']');
  if (close == std::string_view::npos || close < kShortestTagCloseIndex) return 0;
  LooseScanner scan(text.substr(0, close + 1));
  int minutes = 0;
  bool reads = scan.Literal('[') && scan.Integer(minutes) && scan.Literal(':') && scan.Float();
  return reads ? close + 1 : 0;
}

bool GetLeadingTimeTag(const std::string& text, std::string& tag) {
  std::size_t length = LeadingTimeTagLength(text);
  if (length == 0) return false;
  tag = text.substr(0, length);
  return true;
}

int TimeTagToCentiseconds(std::string_view tag) {
  int minutes = 0, seconds = 0, fraction = 0;
  int read = ScanMinutesSecondsFraction(tag, minutes, seconds, fraction);
  if (read < 2) return 0;
  long long value = minutes * 6000LL + seconds * 100LL + (read == 3 ? fraction : 0);
  return static_cast<int>(Clamp(value, INT_MIN, INT_MAX));
}

bool ShiftTimeTag(std::string& tag, double deltaSeconds) {
  int minutes = 0, seconds = 0, fraction = 0;
  if (ScanMinutesSecondsFraction(tag, minutes, seconds, fraction) != 3) return false;
  long long t = (minutes * 60LL + seconds) * 100LL + fraction + DeltaCentiseconds(deltaSeconds);
  tag = FormatCentisecondsTag(t);
  return true;
}

bool ShiftLineTags(std::string& line, double deltaSeconds) {
  // Built front to back in one pass, so a line of many tags costs its length, not its square.
  std::string shifted;
  std::size_t pos = 0;
  for (;;) {
    std::size_t length = LeadingTimeTagLength(std::string_view(line).substr(pos));
    if (length == 0) break;
    std::string tag = line.substr(pos, length);
    if (!ShiftTimeTag(tag, deltaSeconds)) break;
    shifted += tag;
    pos += length;
  }
  if (pos == 0) return false;
  line.replace(0, pos, shifted);
  return true;
}

}  // namespace zv
