/*
 * Matches pixels against a key colour on their low 24 bits, clears matching pixels to 0, and lists
 * the non-key pixels as runs in each row, bottom row first.
 */
#include "ui/geometry/color_key.h"

namespace zv {

bool MatchesColorKey(std::uint32_t pixel, ColorRef key) {
  return (pixel & 0x00FFFFFFu) == (OpaquePixel(key) & 0x00FFFFFFu);
}

void MakeColorKeyTransparent(PixelImage& image, ColorRef key) {
  for (std::uint32_t& pixel : image.pixels) {
    if (MatchesColorKey(pixel, key)) pixel = 0;
  }
}

std::vector<PixelRect> OpaqueRuns(const PixelImage& image, ColorRef key) {
  std::vector<PixelRect> runs;
  // In a row of key, X, X, key, the run is {1, y, 3, y + 1}, with the right edge exclusive.
  for (int y = image.height - 1; y >= 0; --y) {
    int x = 0;
    while (x < image.width) {
      while (x < image.width && MatchesColorKey(image.At(x, y), key)) ++x;
      const int start = x;
      while (x < image.width && !MatchesColorKey(image.At(x, y), key)) ++x;
      if (x > start) runs.push_back(PixelRect{start, y, x, y + 1});
    }
  }
  return runs;
}

}  // namespace zv
