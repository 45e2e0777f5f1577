/*
 * Checks two pure helpers used when drawing a DIB. PlanDibDraw turns an image size, a target
 * rectangle, the transparency flag and a mode into a list of source-to-destination blits, which
 * these cases compare piece by piece. The colour-key functions find the opaque horizontal runs of
 * a PixelImage and clear its key-coloured pixels.
 */
#include <gtest/gtest.h>

#include "ui/geometry/color_key.h"
#include "ui/geometry/dib_draw_plan.h"

namespace zv {
namespace {

// R takes a position and a size, whereas the brace-initialised PixelRects below give left, top,
// right and bottom.
constexpr PixelRect R(int x, int y, int w, int h) { return PixelRect::FromSize(x, y, w, h); }

void ExpectBlits(const std::vector<DibBlit>& actual, const std::vector<DibBlit>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(actual[i].source == expected[i].source) << what << " piece " << i << " source";
    EXPECT_TRUE(actual[i].dest == expected[i].dest) << what << " piece " << i << " dest";
  }
}

TEST(DibDrawPlan, ModesPlaceTheImageAsDescribed) {
  struct Case {
    const char* what;
    int x, y, width, height;
    bool transparent;
    int mode;
    std::vector<DibBlit> expected;
  };
  // The image is 20 × 10 throughout.
  const std::vector<Case> cases = {
      {"opaque stretches whatever the mode", 3, 4, 50, 30, false, 0, {{R(0, 0, 20, 10), R(3, 4, 50, 30)}}},
      {"mode 1 stretches", 3, 4, 50, 30, true, 1, {{R(0, 0, 20, 10), R(3, 4, 50, 30)}}},
      {"mode 0 into a larger rectangle draws once at its own size", 3, 4, 50, 30, true, 0,
       {{R(0, 0, 20, 10), R(3, 4, 20, 10)}}},
      {"mode 0 into a smaller rectangle shows the top-left part", 0, 0, 8, 6, true, 0, {{R(0, 0, 8, 6), R(0, 0, 8, 6)}}},
      {"mode 2 over 2.5 widths draws two copies and a half, one image high", 5, 0, 50, 30, true, 2,
       {{R(0, 0, 20, 10), R(5, 0, 20, 10)}, {R(0, 0, 20, 10), R(25, 0, 20, 10)}, {R(0, 0, 10, 10), R(45, 0, 10, 10)}}},
      {"mode 2 into a lower rectangle cuts the height", 0, 0, 20, 4, true, 2, {{R(0, 0, 20, 4), R(0, 0, 20, 4)}}},
      {"unknown mode draws nothing", 0, 0, 20, 10, true, 3, {}},
      {"empty rectangle draws nothing", 0, 0, 0, 10, true, 2, {}},
      {"negative width draws nothing", 0, 0, -5, 10, false, 1, {}},
  };
  // In the three-piece mode 2 case 50 = 20 + 20 + 10, so pieces start at x 5, 25 and 45 and the
  // last copies the left half of the source; the height stays 10 although the rectangle is 30
  // high. With transparency off, the mode is not consulted.
  for (const Case& c : cases) {
    ExpectBlits(PlanDibDraw(20, 10, c.x, c.y, c.width, c.height, c.transparent, c.mode), c.expected, c.what);
  }
  // An empty image gives no blits even in opaque mode.
  EXPECT_TRUE(PlanDibDraw(0, 0, 0, 0, 10, 10, false, 1).empty());
}

TEST(ColorKey, KeyPixelsBecomeTransparentAndTheRestFormsRuns) {
  const ColorRef magenta = MakeColorRef(255, 0, 255);
  const std::uint32_t k = OpaquePixel(magenta);
  const std::uint32_t a = 0xFF102030u;
  PixelImage image(4, 2);
  image.pixels = {k, a, a, k,   // top row: one run in the middle
                  a, k, a, a};  // bottom row: two runs, the second reaching the right edge

  // OpaquePixel sets alpha to 0xFF over the key's red, green and blue.
  EXPECT_EQ(k, 0xFFFF00FFu);
  EXPECT_TRUE(MatchesColorKey(k & 0x00FFFFFFu, magenta));  // alpha is not compared
  const std::vector<PixelRect> runs = OpaqueRuns(image, magenta);
  ASSERT_EQ(runs.size(), 3u);
  // Runs come row by row from the bottom row up, left to right within a row, each one pixel high
  // with right and bottom excluded.
  EXPECT_TRUE(runs[0] == (PixelRect{0, 1, 1, 2}));
  EXPECT_TRUE(runs[1] == (PixelRect{2, 1, 4, 2}));
  EXPECT_TRUE(runs[2] == (PixelRect{1, 0, 3, 1}));

  MakeColorKeyTransparent(image, magenta);
  // Key pixels become 0 in every channel, alpha included; other pixels are left unchanged.
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0, a, a, 0, a, 0, a, a}));
}

}  // namespace
}  // namespace zv
