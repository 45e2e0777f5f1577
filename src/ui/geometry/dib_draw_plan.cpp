/*
 * Turns a drawing mode into a list of copies for the caller to perform: an empty image or
 * rectangle gives none, and otherwise there is one whole-image stretch, one clipped copy, or a row
 * of tile copies.
 */
#include "ui/geometry/dib_draw_plan.h"

#include <algorithm>

namespace zv {

std::vector<DibBlit> PlanDibDraw(int imageWidth, int imageHeight, int x, int y, int width, int height,
                                 bool transparent, int mode) {
  std::vector<DibBlit> blits;
  if (imageWidth <= 0 || imageHeight <= 0 || width <= 0 || height <= 0) return blits;

  const PixelRect whole = PixelRect::FromSize(0, 0, imageWidth, imageHeight);
  if (!transparent || mode == kDibDrawStretch) {
    blits.push_back({whole, PixelRect::FromSize(x, y, width, height)});
  } else if (mode == kDibDrawOnce) {
    const int w = std::min(width, imageWidth);
    const int h = std::min(height, imageHeight);
    blits.push_back({PixelRect::FromSize(0, 0, w, h), PixelRect::FromSize(x, y, w, h)});
  } else if (mode == kDibDrawTile) {
    const int h = std::min(height, imageHeight);
    // done is long long, so adding imageWidth near INT_MAX cannot overflow. Example: an image 10
    // wide in a rectangle 25 wide gives copies 10, 10 and 5 wide, at x, x+10 and x+20.
    for (long long done = 0; done < width; done += imageWidth) {
      const int w = static_cast<int>(std::min<long long>(imageWidth, width - done));
      blits.push_back({PixelRect::FromSize(0, 0, w, h), PixelRect::FromSize(x + static_cast<int>(done), y, w, h)});
    }
  }
  return blits;
}

}  // namespace zv
