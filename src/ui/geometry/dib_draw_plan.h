#pragma once
// Where the pieces of an image go when a bitmap is drawn into a rectangle, by drawing mode.
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

// How a colour-keyed bitmap fills its rectangle.
enum DibDrawMode {
  kDibDrawOnce = 0,     // at its own size, cut to the rectangle
  kDibDrawStretch = 1,  // stretched over the rectangle
  kDibDrawTile = 2,     // repeated from left to right in one row, cut to the rectangle
};

// One copy: `source` of the image onto `dest`, stretched (nearest pixel) when the sizes differ.
struct DibBlit {
  PixelRect source;
  PixelRect dest;
};

// The copies that draw an image of imageWidth × imageHeight into (x, y, width, height).
// Without transparency the whole image is stretched over the rectangle whatever the mode; with
// transparency the mode applies, and an unknown mode draws nothing. An empty rectangle or
// image draws nothing.
std::vector<DibBlit> PlanDibDraw(int imageWidth, int imageHeight, int x, int y, int width, int height,
                                 bool transparent, int mode);

}  // namespace zv
