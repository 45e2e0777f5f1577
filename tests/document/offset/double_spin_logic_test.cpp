/*
 * Tests the spin-box logic that maps a numeric range and step onto integer positions, formats and
 * parses the box's text, and moves values by arrow steps. Most tests start from OffsetDialogSpin's
 * range of -60000..60000 with step 500, which gives positions 0..240. Each test builds its own
 * DoubleSpinLogic, so no state is shared between them.
 */
#include "document/offset/double_spin_logic.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

zv::DoubleSpinLogic OffsetDialogSpin() {
  zv::DoubleSpinLogic spin;
  spin.SetRange(-60000, 60000, 500);
  return spin;
}

// The count is the range width over the step with the fraction dropped. For example, 120000 / 500
// = 240, 10 / 3 gives 3, and a reversed range counts its absolute width. Huge counts are capped at
// 32767.
TEST(DoubleSpinLogicTest, PositionCountFollowsRangeAndStep) {
  struct Case { double minimum, maximum, step; int count; };
  const std::vector<Case> cases = {
      {-60000, 60000, 500, 240},
      {0, 10, 3, 3},          // truncated
      {10, 0, 1, 10},         // absolute value
      {0, 1, 1e-6, 32767},    // capped
      {0, 1e300, 1e-300, 32767},
  };
  for (const Case& c : cases) {
    zv::DoubleSpinLogic spin;
    EXPECT_TRUE(spin.SetRange(c.minimum, c.maximum, c.step));
    EXPECT_EQ(spin.PositionCount(), c.count) << c.minimum << ".." << c.maximum << " step " << c.step;
  }
}

// A zero step makes SetRange return false. The new bounds are still stored, but the count from the
// earlier valid step (240) stays.
TEST(DoubleSpinLogicTest, ZeroStepStoresBoundsButKeepsThePositionCount) {
  zv::DoubleSpinLogic spin = OffsetDialogSpin();
  EXPECT_FALSE(spin.SetRange(0, 10, 0));
  EXPECT_EQ(spin.PositionCount(), 240);
  EXPECT_EQ(spin.Minimum(), 0);
  EXPECT_EQ(spin.Maximum(), 10);
}

TEST(DoubleSpinLogicTest, PositionFromValue) {
  zv::DoubleSpinLogic spin = OffsetDialogSpin();
  const std::vector<std::pair<double, int>> cases = {
      {1000, 122}, {-60000, 0}, {60000, 240}, {-90000, 0}, {90000, 240},
      {0, 120}, {-250, 120}, {-249, 120}, {-251, 119},  // rounded to the nearest position
  };
  // A value maps to (value - minimum) / step, rounded to the nearest position and clamped to
  // 0..240. For example, 1000 gives 61000 / 500 = 122, -249 gives 119.502 → 120, -251 gives
  // 119.498 → 119, and -90000 clamps to 0.
  for (auto [value, position] : cases) EXPECT_EQ(spin.PositionFromValue(value), position) << value;

  // With equal bounds there is no position to map to, so the result is empty.
  spin.SetRange(5, 5, 1);
  EXPECT_EQ(spin.PositionFromValue(5), std::nullopt);
}

// With no decimal places set, values print in printf's general form, which switches to an exponent
// for 1e7.
TEST(DoubleSpinLogicTest, FormatsWithGeneralFormByDefault) {
  zv::DoubleSpinLogic spin;
  EXPECT_EQ(spin.FormatValue(1000), "1000");
  EXPECT_EQ(spin.FormatValue(1500), "1500");
  EXPECT_EQ(spin.FormatValue(-500), "-500");
  EXPECT_EQ(spin.FormatValue(0.25), "0.25");
  EXPECT_EQ(spin.FormatValue(1e7), "1e+07");
}

// The places fix the digits after the point, and trimming drops only trailing fractional zeros and
// a bare point. Large values keep an exponent form.
TEST(DoubleSpinLogicTest, FormatsWithDecimalPlaces) {
  // places, trim, value, text
  const std::vector<std::tuple<int, bool, double, const char*>> cases = {
      {2, true, 1.5, "1.5"},      {2, true, 2.0, "2"},        {2, false, 2.0, "2.00"},
      {0, true, 7.0, "7"},        {3, true, 0.1235, "0.123"}, {2, true, -500, "-500"},
      {2, true, 1e7, "1e+07"},    {3, true, 1.5e9, "1.5e+09"}, {2, false, 1.5e9, "1.50e+09"},
      {4, true, 120.0, "120"},    // zeros before the point stay
  };
  for (auto [places, trim, value, text] : cases) {
    zv::DoubleSpinLogic spin;
    spin.SetDecimalPlaces(places);
    spin.SetTrimZeros(trim);
    EXPECT_EQ(spin.FormatValue(value), text) << places << " " << trim << " " << value;
  }
}

// A custom format is accepted only with exactly one plain double conversion; "%%" counts as
// literal text.
TEST(DoubleSpinLogicTest, CustomFormatNeedsExactlyOneDoubleConversion) {
  zv::DoubleSpinLogic spin;
  EXPECT_TRUE(spin.SetFormat("%.1f ms"));
  EXPECT_EQ(spin.FormatValue(2.25), "2.2 ms");
  EXPECT_TRUE(spin.SetFormat("100%% of %+08.2f"));
  EXPECT_EQ(spin.FormatValue(3), "100% of +0003.00");

  // Each rejected format returns false and leaves plain general-form output, even right after a
  // valid custom format was set.
  for (const char* unsafe : {"%s", "%d", "%f %f", "%*f", "%n", "%lf", "plain", "%"}) {
    EXPECT_FALSE(spin.SetFormat(unsafe)) << unsafe;
    EXPECT_EQ(spin.FormatValue(1000), "1000") << unsafe;
  }
  // An empty format is accepted.
  EXPECT_TRUE(spin.SetFormat(""));
}

// Arrow steps move by delta × 500 and clamp at the bounds unless wrap is on. Wrapping turns -60000
// down into 60000. A typed value outside the range is clamped only when the step leaves it further
// out: 90000 + 500 clamps to 60000, while 90000 - 500 gives 89500. A zero delta returns the value
// untouched.
TEST(DoubleSpinLogicTest, ArrowStepsClampOrWrapAtTheBounds) {
  zv::DoubleSpinLogic spin = OffsetDialogSpin();
  // value, delta, wrap, result
  const std::vector<std::tuple<double, int, bool, double>> cases = {
      {1000, -1, false, 500},       {1000, 1, false, 1500},
      {-59800, -1, false, -60000},  {-60000, -1, false, -60000},
      {59800, 1, false, 60000},     {90000, 1, false, 60000},   // hand-typed value above the range
      {90000, -1, false, 89500},    {-60000, -1, true, 60000},  {60000, 1, true, -60000},
      {250, 0, false, 250},
  };
  for (auto [value, delta, wrap, result] : cases)
    EXPECT_EQ(spin.StepValue(value, delta, wrap), result) << value << " " << delta << " " << wrap;
}

// Three steps of 0.1 reach 0.30000000000000004, just above the maximum 0.3. The step is neither
// clamped nor wrapped to 0, so a tolerance at the bound is shown.
TEST(DoubleSpinLogicTest, StepWithinToleranceOfABoundIsNotClamped) {
  zv::DoubleSpinLogic spin;
  spin.SetRange(0, 0.3, 0.1);
  double value = 0;
  for (int i = 0; i < 3; ++i) value = spin.StepValue(value, 1, true);
  EXPECT_NE(value, 0.3);  // 0.1 + 0.1 + 0.1 overshoots 0.3 by a rounding error only
  EXPECT_NEAR(value, 0.3, 1e-12);
}

// Leading spaces are skipped and trailing text after the number is ignored. Text with no number
// gives 0, and so do infinity and NaN spellings.
TEST(DoubleSpinLogicTest, ParsesTheBuddyTextAsAtofDoes) {
  const std::vector<std::pair<const char*, double>> cases = {
      {"1000", 1000}, {"-2500", -2500}, {"250ms", 250}, {"abc", 0}, {"", 0},
      {"  12.5", 12.5}, {"1e3", 1000}, {"inf", 0}, {"nan", 0}, {"-infinity", 0},
  };
  for (auto [text, value] : cases) EXPECT_EQ(zv::DoubleSpinLogic::ParseValue(text), value) << text;
}

}  // namespace
