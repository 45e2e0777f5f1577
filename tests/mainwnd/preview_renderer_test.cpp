// The karaoke drawing of a word-timed current line, read back from the rendered picture.
#include "mainwnd/preview_renderer.h"

#include <gtest/gtest.h>

#include <QImage>

#include "mainwnd/window_test_support.h"

namespace zv {
namespace {

// The columns of the current line's row drawn in the current colour and in the neighbour colour
// (anti-aliased pixels count by their hue).
struct RowColours {
  int greenLeft = -1, greenRight = -1;
  int blueLeft = -1, blueRight = -1;
};

RowColours CurrentRowColours(const std::vector<PreviewEntry>& entries, int t) {
  QImage image(400, 120, QImage::Format_RGB32);
  RenderPreview(image, PreviewFont(), entries, t, 6000, true);
  int top = -1;
  for (const PreviewLine& line : LayoutPreview(entries, t, image.height(), 6000)) {
    if (line.current) top = line.top;
  }
  RowColours colours;
  if (top < 0) return colours;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = std::max(top, 0); y < std::min(top + kPreviewLineHeight, image.height()); ++y) {
      const QColor pixel = image.pixelColor(x, y);
      const bool blue = pixel.blue() > 0;
      const bool green = !blue && pixel.green() > 0;
      int& left = blue ? colours.blueLeft : colours.greenLeft;
      int& right = blue ? colours.blueRight : colours.greenRight;
      if (!blue && !green) continue;
      if (left < 0) left = x;
      right = x;
    }
  }
  return colours;
}

TEST(PreviewRendererTest, AWordTimedCurrentLineIsFilledAsItIsSung) {
  test::EnsureWidgetApplication();
  const std::vector<PreviewEntry> entries = {
      {true, 1000, "<00:10.50>AAAA <00:12.00>BBBB<00:14.00>"},
      {true, 2000, "next"},
  };
  // Before the first word: all of the line in the neighbour colour.
  RowColours before = CurrentRowColours(entries, 1020);
  EXPECT_EQ(before.greenLeft, -1);
  EXPECT_GT(before.blueRight, before.blueLeft);

  // Half through the second word: green up to a point inside it, blue after.
  RowColours half = CurrentRowColours(entries, 1300);
  RowColours firstWord = CurrentRowColours(entries, 1199);  // the first word almost sung
  ASSERT_GE(half.greenLeft, 0);
  EXPECT_NEAR(half.greenLeft, before.blueLeft, 1);
  EXPECT_LT(half.greenRight, half.blueLeft + 2);
  EXPECT_GT(half.greenRight, firstWord.greenRight + 5);
  EXPECT_EQ(half.blueRight, before.blueRight);

  // After the end tag: all of it in the current colour, as a line without word tags.
  RowColours after = CurrentRowColours(entries, 1500);
  RowColours plain = CurrentRowColours({{true, 1000, "AAAA BBBB"}, {true, 2000, "next"}}, 1500);
  EXPECT_EQ(after.blueLeft, -1);
  EXPECT_EQ(after.greenLeft, plain.greenLeft);
  EXPECT_EQ(after.greenRight, plain.greenRight);
}

}  // namespace
}  // namespace zv
