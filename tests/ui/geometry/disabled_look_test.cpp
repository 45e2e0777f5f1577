#include "ui/geometry/disabled_look.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr ColorRef kKey = MakeColorRef(233, 243, 253);

TEST(DisabledLook, GreyedThenLightenedThreeTimesExceptTheKeyColour) {
  struct Case {
    std::uint32_t in, out;
  } cases[] = {
      {0xFFE9F3FD, 0xFFE9F3FD},  // the key colour keeps its colour
      {0xFFFF00FF, 0xFFA2A2A2},  // magenta: grey 102, then 122, 142, 162
      {0xFFFFFFFF, 0xFFFFFFFF},  // white is already at full lightness
      {0xFF000000, 0xFF3C3C3C},  // black: 0, 20, 40, 60
      {0xFF0A141E, 0xFF4E4E4E},  // grey (30 + 6 × 20 + 3 × 10) / 10 = 18, then 38, 58, 78
      {0x80FFFFFF, 0x80FFFFFF},  // alpha is kept
  };
  for (const Case& c : cases) EXPECT_EQ(DisabledPixel(c.in, kKey), c.out) << std::hex << c.in;
}

TEST(DisabledLook, AWholeImageChangesEveryPixelButTheKey) {
  PixelImage image(2, 1);
  image.At(0, 0) = 0xFFE9F3FD;
  image.At(1, 0) = 0xFF000000;
  MakeDisabledLook(image, kKey);
  EXPECT_EQ(image.At(0, 0), 0xFFE9F3FDu);
  EXPECT_EQ(image.At(1, 0), 0xFF3C3C3Cu);
}

}  // namespace
}  // namespace zv
