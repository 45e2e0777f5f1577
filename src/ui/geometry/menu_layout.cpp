/*
 * Computes the flat menu look: per-channel colour arithmetic, item sizes, the rectangles inside an
 * item, the fixed tick shape and the text split at tabs. LayoutMenuItem works only from the item
 * rectangle it is given. FlatMenuColors builds its palette from LightenColor and DarkenColor.
 */
#include "ui/geometry/menu_layout.h"

#include <algorithm>

namespace zv {
namespace {

// Applies channel to the red, green and blue of a 0x00BBGGRR value and packs the results back.
template <typename Channel>
ColorRef MapChannels(ColorRef colour, Channel channel) {
  return MakeColorRef(channel(colour & 0xFF), channel((colour >> 8) & 0xFF), channel((colour >> 16) & 0xFF));
}

}  // namespace

ColorRef LightenColor(ColorRef colour, double f) {
  if (f <= 0.0 || f > 1.0) return colour;
  // With f = 0.7, a channel of 100 becomes trunc(100 + 0.7 × 155) = 208.
  return MapChannels(colour, [f](int c) { return static_cast<int>(c + f * (255 - c)); });
}

ColorRef DarkenColor(ColorRef colour, double f) {
  if (f <= 0.0 || f > 1.0) return colour;
  return MapChannels(colour, [f](int c) { return static_cast<int>(c - f * c); });
}

MenuItemSize MeasureMenuItem(bool separator, int textWidth, int systemMenuHeight) {
  if (separator) return {0, kMenuSeparatorHeight};
  return {kMenuIconWidth + textWidth + kMenuGap + kMenuTextIndent,
          std::max(systemMenuHeight, kMenuIconHeight + kMenuGap)};
}

MenuItemLayout LayoutMenuItem(const PixelRect& item) {
  MenuItemLayout layout;
  layout.column = {item.left, item.top, item.left + kMenuColumnWidth, item.bottom};
  layout.markBox = {item.left + 1, item.top + 1, item.left + kMenuColumnWidth - 2, item.bottom - 1};
  const int boxWidth = layout.markBox.Width();
  const int boxHeight = layout.markBox.Height();
  // Centres the 7 × 7 tick: the mark box is 20 wide, giving an offset of 20 / 2 − 3 = 7. A box
  // under 6 pixels puts the tick at its corner.
  layout.markX = layout.markBox.left + (boxWidth < 6 ? 0 : boxWidth / 2 - 3);
  layout.markY = layout.markBox.top + (boxHeight < 6 ? 0 : boxHeight / 2 - 3);
  layout.textLeft = item.left + kMenuColumnWidth + kMenuTextIndent;
  layout.shortcutRight = item.right - kMenuIconWidth;
  layout.separatorLeft = layout.column.right + kMenuGap;
  layout.separatorY = item.top + item.Height() / 2;
  return layout;
}

const std::vector<std::pair<int, int>>& MenuTickPixels() {
  // The tick is built once, on the first call; C++11 initialises function-local statics
  // thread-safely.
  static const std::vector<std::pair<int, int>> pixels = [] {
    std::vector<std::pair<int, int>> tick;
    // The upper pixel's row in each column: the tick goes down to row 4, then climbs to row 0.
    const int firstRow[] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
      tick.emplace_back(column, firstRow[column]);
      tick.emplace_back(column, firstRow[column] + 1);
    }
    return tick;
  }();
  return pixels;
}

std::pair<std::string, std::string> SplitMenuText(const std::string& text) {
  const std::size_t first = text.find('\t');
  if (first == std::string::npos) return {text, std::string()};
  // With several tabs, the text between the first and the last is dropped: "Open\tx\tCtrl+O" gives
  // "Open" and "Ctrl+O".
  return {text.substr(0, first), text.substr(text.rfind('\t') + 1)};
}

MenuColors FlatMenuColors(ColorRef window, ColorRef menu, ColorRef highlight) {
  return {DarkenColor(window, 0.02),        menu,
          LightenColor(highlight, 0.7),     highlight,
          LightenColor(highlight, 0.55),    LightenColor(highlight, 0.85)};
}

}  // namespace zv
