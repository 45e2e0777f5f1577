/*
 * Carries out the arithmetic declared for DoubleSpinLogic. SetRange fixes the bounds, the step and
 * the position count that PositionFromValue and StepValue read. The format, the decimal places and
 * the trim setting decide how FormatValue writes a value, and trimming uses the decimal point read
 * from the C locale when the object is built.
 */
#include "document/offset/double_spin_logic.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zv {

namespace {

// A 512-byte stack buffer is tried first. When snprintf reports n bytes or more (its count leaves
// out the terminator), a string of n+1 bytes is formatted again and cut to n. A negative result
// gives an empty text.
std::string Printf(const char* format, double value) {
  char buffer[512];
  int n = std::snprintf(buffer, sizeof buffer, format, value);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(n);
  return text;
}

// True when `format` holds exactly one conversion and it takes a double (a, e, f or g in either
// case, with flags, width and precision, but no '*' and no length modifier); "%%" is a literal
// percent sign and no conversion.
bool IsSingleDoubleFormat(const std::string& format) {
  // For each '%' the scan skips flags, width digits and an optional '.' precision; the next
  // character must then be a floating conversion letter. "%.3f s" passes, "%d" fails at 'd', and
  // "%f %f" fails the count of exactly one.
  int conversions = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    }
    if (i >= format.size() || !std::strchr("aAeEfFgG", format[i])) return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

DoubleSpinLogic::DoubleSpinLogic() {
  const char* point = std::localeconv()->decimal_point;
  if (point && *point) decimalPoint_ = *point;
}

bool DoubleSpinLogic::SetRange(double minimum, double maximum, double step) {
  minimum_ = minimum;
  maximum_ = maximum;
  step_ = step;
  // With a zero step the bounds and the step are still stored, but the count and the range are
  // left alone.
  if (step == 0.0) return false;
  double count = std::fabs((maximum - minimum) / step);
  // The cap comes before the cast, so a huge, infinite or NaN count cannot overflow the int; 0 to
  // 10 by 0.25 gives 40.
  positionCount_ = count < kMaxPositionCount ? static_cast<int>(count) : kMaxPositionCount;
  return true;
}

bool DoubleSpinLogic::SetFormat(const std::string& format) {
  if (!format.empty() && !IsSingleDoubleFormat(format)) {
    format_.clear();
    return false;
  }
  format_ = format;
  return true;
}

std::optional<int> DoubleSpinLogic::PositionFromValue(double value) const {
  if (maximum_ == minimum_) return std::nullopt;
  if (value < minimum_) return 0;
  if (value > maximum_) return positionCount_;
  // NaN fails both comparisons above and is caught only here.
  if (std::isnan(value)) return 0;
  // Adding 0.5 before truncating rounds to the nearest position: range 0 to 10 with 40 positions
  // and value 2.6 gives 10.4 + 0.5 = 10.9, which is position 10.
  return static_cast<int>(positionCount_ * (value - minimum_) / (maximum_ - minimum_) + 0.5);
}

std::string DoubleSpinLogic::FormatValue(double value) const {
  if (!format_.empty()) return Printf(format_.c_str(), value);
  std::string general = Printf("%g", value);
  if (decimalPlaces_ < 0) return general;
  // The "%g" text chooses the form. With 2 places, 1e-7 prints as "1.00e-07", and trimming only
  // the mantissa turns it into "1e-07".
  bool exponent = general.find('e') != std::string::npos;
  std::string format = "%." + std::to_string(decimalPlaces_) + (exponent ? "e" : "f");
  std::string text = Printf(format.c_str(), value);
  if (!trimZeros_) return text;
  if (!exponent) return Trimmed(text);
  std::size_t e = text.find('e');
  if (e == std::string::npos) return text;  // "inf" or "nan" has no exponent to keep apart
  return Trimmed(text.substr(0, e)) + text.substr(e);
}

std::string DoubleSpinLogic::Trimmed(std::string text) const {
  // A text without the decimal point, such as "100", keeps its zeros. Otherwise "2.50" becomes
  // "2.5" and "3.00" becomes "3".
  if (text.find(decimalPoint_) == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  while (!text.empty() && text.back() == decimalPoint_) text.pop_back();
  return text;
}

double DoubleSpinLogic::StepValue(double value, int delta, bool wrap) const {
  double next = value + delta * step_;
  if (delta < 0) {
    // The tolerance is relative but never below 1e-9, so a step that goes past a bound by only a
    // rounding error keeps its computed value instead of snapping or wrapping.
    double tolerance = std::max(std::fabs(std::max(minimum_, next) * 1e-9), 1e-9);
    if (minimum_ - next > tolerance) next = wrap ? maximum_ : minimum_;
  } else {
    double tolerance = std::max(std::fabs(std::max(maximum_, next) * 1e-9), 1e-9);
    if (next - maximum_ > tolerance) next = wrap ? minimum_ : maximum_;
  }
  return next;
}

double DoubleSpinLogic::ParseValue(const std::string& text) {
  double value = std::atof(text.c_str());
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace zv
