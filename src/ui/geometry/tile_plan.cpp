/*
 * Covers the area with copies of the image, row by row and column by column, each copy taken from
 * the image's top-left corner.
 */
#include "ui/geometry/tile_plan.h"

#include <algorithm>

namespace zv {

std::vector<DibBlit> PlanTiles(int imageWidth, int imageHeight, int width, int height) {
  std::vector<DibBlit> blits;
  if (imageWidth <= 0 || imageHeight <= 0 || width <= 0 || height <= 0) return blits;
  for (int y = 0; y < height; y += imageHeight) {
    // The last row and column are cut to what is left: a 10-high image over a 25-high area gives
    // rows at 0, 10 and 20, the last one 5 high.
    const int h = std::min(imageHeight, height - y);
    for (int x = 0; x < width; x += imageWidth) {
      const int w = std::min(imageWidth, width - x);
      blits.push_back({PixelRect::FromSize(0, 0, w, h), PixelRect::FromSize(x, y, w, h)});
    }
  }
  return blits;
}

}  // namespace zv
