#pragma once
// The flat look of owner-drawn menu items: their measures, where the icon column, the check mark
// box, the text and the shortcut go, and their colours.
#include <string>
#include <utility>
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

constexpr int kMenuIconWidth = 16;
constexpr int kMenuIconHeight = 15;
constexpr int kMenuGap = 7;  // around the icon column, with the wide spacing of the flat look
constexpr int kMenuColumnWidth = kMenuIconWidth + kMenuGap;
constexpr int kMenuTextIndent = 8;  // from the icon column to the text
constexpr int kMenuSeparatorHeight = 3;

// Each channel c becomes c + f × (255 − c), or c − f × c, truncated; f outside (0, 1] changes
// nothing.
ColorRef LightenColor(ColorRef colour, double f);
ColorRef DarkenColor(ColorRef colour, double f);

struct MenuItemSize {
  int width = 0;
  int height = 0;
};
// A separator: no width, 3 pixels high. Another item: the icon width, its text's width, the gap
// and 8; at least the system's menu height, and the icon height with the gap.
MenuItemSize MeasureMenuItem(bool separator, int textWidth, int systemMenuHeight);

struct MenuItemLayout {
  PixelRect column;   // the icon column at the left
  PixelRect markBox;  // where a check mark or an image sits
  int markX = 0, markY = 0;  // the top left of the 7 × 7 tick
  int textLeft = 0;          // the text begins here
  int shortcutRight = 0;     // the shortcut ends here, right-aligned
  int separatorLeft = 0;     // the etched line of a separator runs from here
  int separatorY = 0;        // at the item's middle
};
MenuItemLayout LayoutMenuItem(const PixelRect& item);

// The tick of a checked item: pixels relative to the mark point, two per column.
const std::vector<std::pair<int, int>>& MenuTickPixels();

// The item's text split at its tabs: the part before the first tab, drawn at the left, and the
// part after the last, drawn right-aligned (empty without a tab).
std::pair<std::string, std::string> SplitMenuText(const std::string& text);

// The colours of the flat look, from the system's window, menu background and highlight.
struct MenuColors {
  ColorRef background;  // the item background: the window colour darkened by 0.02
  ColorRef column;      // the icon column: the menu background
  ColorRef selection;   // a selected item: the highlight lightened by 0.7, framed in the highlight
  ColorRef highlight;
  ColorRef markSelected;  // the mark box of a selected item: the highlight lightened by 0.55
  ColorRef mark;          // otherwise lightened by 0.85
};
MenuColors FlatMenuColors(ColorRef window, ColorRef menu, ColorRef highlight);

}  // namespace zv
