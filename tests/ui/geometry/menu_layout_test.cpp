/*
 * Checks the arithmetic behind the owner-drawn menus: lightening and darkening a colour, the flat
 * menu colours derived from three given colours, item sizes, where the mark column, mark box, text
 * and separator go inside an item rectangle, the pixels of the tick mark, and splitting item text
 * at a tab.
 */
#include "ui/geometry/menu_layout.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(MenuLayout, LightenAndDarkenTruncateEachChannelAndIgnoreFactorsOutsideTheRange) {
  // Lightening moves each channel toward 255 by the factor and truncates: 0 + 255 × 0.7 = 178.5
  // gives 178, and 10 + 245 × 0.5 = 132.5 gives 132. Darkening white by 0.02 gives 249.9,
  // truncated to 249.
  EXPECT_EQ(LightenColor(MakeColorRef(0, 0, 0), 0.7), MakeColorRef(178, 178, 178));
  EXPECT_EQ(DarkenColor(MakeColorRef(255, 255, 255), 0.02), MakeColorRef(249, 249, 249));
  EXPECT_EQ(LightenColor(MakeColorRef(10, 100, 200), 0.5), MakeColorRef(132, 177, 227));
  for (double f : {0.0, -0.5, 1.5}) {
    EXPECT_EQ(LightenColor(MakeColorRef(1, 2, 3), f), MakeColorRef(1, 2, 3)) << f;
    EXPECT_EQ(DarkenColor(MakeColorRef(1, 2, 3), f), MakeColorRef(1, 2, 3)) << f;
  }
  // The expected background equals white darkened by 0.02 and the selection equals black lightened
  // by 0.7; the column takes the second colour unchanged.
  const MenuColors c = FlatMenuColors(MakeColorRef(255, 255, 255), MakeColorRef(236, 233, 216), MakeColorRef(0, 0, 0));
  EXPECT_EQ(c.background, MakeColorRef(249, 249, 249));
  EXPECT_EQ(c.column, MakeColorRef(236, 233, 216));
  EXPECT_EQ(c.selection, MakeColorRef(178, 178, 178));
  EXPECT_EQ(c.markSelected, MakeColorRef(140, 140, 140));
  EXPECT_EQ(c.mark, MakeColorRef(216, 216, 216));
}

TEST(MenuLayout, ItemsMeasureByTextAndIconSeparatorsAreThreePixels) {
  EXPECT_EQ(MeasureMenuItem(true, 500, 19).height, 3);
  EXPECT_EQ(MeasureMenuItem(true, 500, 19).width, 0);
  const MenuItemSize item = MeasureMenuItem(false, 60, 19);
  // 16 + 60 + 7 + 8 = 91: the text width plus fixed space for the icon and the gaps.
  EXPECT_EQ(item.width, 16 + 60 + 7 + 8);
  EXPECT_EQ(item.height, 22);  // the icon with its gap is taller than the system's 19
  EXPECT_EQ(MeasureMenuItem(false, 60, 25).height, 25);
}

TEST(MenuLayout, ColumnMarkBoxTextAndSeparatorPlaces) {
  // The column spans the left 23 pixels; the mark box is inset by 1 inside it, the mark sits 7
  // pixels into the box, and the separator runs at the vertical middle, (40 + 62) / 2 = 51.
  const MenuItemLayout l = LayoutMenuItem({3, 40, 203, 62});  // 200 × 22
  EXPECT_EQ(l.column, (PixelRect{3, 40, 26, 62}));
  EXPECT_EQ(l.markBox, (PixelRect{4, 41, 24, 61}));   // 20 × 20
  EXPECT_EQ(l.markX, 4 + 7);
  EXPECT_EQ(l.markY, 41 + 7);
  EXPECT_EQ(l.textLeft, 3 + 23 + 8);
  EXPECT_EQ(l.shortcutRight, 203 - 16);
  EXPECT_EQ(l.separatorLeft, 26 + 7);
  EXPECT_EQ(l.separatorY, 51);
  // A box smaller than 6 puts the mark at its corner.
  const MenuItemLayout small = LayoutMenuItem({0, 0, 100, 6});
  // A 6-pixel-high item leaves a box under 6 pixels, where the 7-pixel offset would not fit.
  EXPECT_EQ(small.markY, small.markBox.top);
}

TEST(MenuLayout, TheTickAndTheTabSplit) {
  const std::vector<std::pair<int, int>> expected{{0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 3},
                                                  {3, 4}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {6, 0}, {6, 1}};
  // Pairs are x, y offsets of the tick's pixels: a 7-pixel-wide shape two pixels thick.
  EXPECT_EQ(MenuTickPixels(), expected);
  EXPECT_EQ(SplitMenuText("Open\tCtrl+O"), std::make_pair(std::string("Open"), std::string("Ctrl+O")));
  // With two tabs the text is what precedes the first and the shortcut what follows the last.
  EXPECT_EQ(SplitMenuText("A\tB\tC"), std::make_pair(std::string("A"), std::string("C")));
  // Without a tab the whole UTF-8 string is the text and the shortcut is empty.
  EXPECT_EQ(SplitMenuText("压缩排序"), std::make_pair(std::string("压缩排序"), std::string()));
}

}  // namespace
}  // namespace zv
