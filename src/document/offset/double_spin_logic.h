#pragma once
// The arithmetic of CDoubleSpinCtrl, the up-down control over a floating-point range whose value
// lives as text in its buddy edit: the up-down position range, the position that shows a value,
// the text of a value, and the value after an arrow step. Plain data and functions, so the
// widget only moves text and positions between this and its controls.
#include <optional>
#include <string>

namespace zv {

class DoubleSpinLogic {
 public:
  static constexpr int kMaxPositionCount = 0x7fff;

  DoubleSpinLogic();  // takes the decimal point of the current C locale

  // Stores the bounds and the step. With a non-zero step the position count becomes
  // |(maximum - minimum) / step|, truncated and capped at 32767; returns whether it did, that
  // is whether the up-down range must be set again (a zero step leaves count and range alone).
  bool SetRange(double minimum, double maximum, double step);
  void SetDecimalPlaces(int places) { decimalPlaces_ = places; }  // -1: the "%g" form
  // A printf-style format given the value as a double; empty for none. A format that does not
  // hold exactly one floating-point conversion is refused (the control keeps no format), so no
  // text can make the formatting read arguments that are not there.
  bool SetFormat(const std::string& format);
  void SetTrimZeros(bool trim) { trimZeros_ = trim; }

  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  double Step() const { return step_; }
  int PositionCount() const { return positionCount_; }

  // The up-down position for a value: 0 below the range, the count above it, else the value's
  // share of the range rounded to the nearest position. None when the range is empty
  // (maximum equals minimum): the position is then left as it is.
  std::optional<int> PositionFromValue(double value) const;

  // The buddy text for a value: the custom format, else "%g", else fixed or exponent form with
  // the decimal places, trailing zeros and decimal point trimmed when asked.
  std::string FormatValue(double value) const;

  // The value after an arrow step of `delta` positions from `value`: beyond a bound (by more
  // than a relative tolerance of 1e-9) it becomes that bound, or the opposite bound with `wrap`.
  double StepValue(double value, int delta, bool wrap) const;

  // The value of the buddy text as atof reads it: a leading number as far as it goes, 0 when
  // the text does not start with one. Infinities and NaN read as 0, so no caller gets a value
  // that cannot be used as an offset.
  static double ParseValue(const std::string& text);

 private:
  std::string Trimmed(std::string text) const;

  double minimum_ = 0.0;
  double maximum_ = 100.0;
  double step_ = 1.0;
  int positionCount_ = 100;
  int decimalPlaces_ = -1;
  std::string format_;
  bool trimZeros_ = true;
  char decimalPoint_ = '.';
};

}  // namespace zv
