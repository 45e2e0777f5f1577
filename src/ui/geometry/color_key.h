#pragma once
// Colour-key transparency: the pixels of one colour are see-through, everything else is drawn.
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

// True when the pixel's red, green and blue equal the key's (alpha is not compared).
bool MatchesColorKey(std::uint32_t pixel, ColorRef key);

// Makes every pixel of the key colour fully transparent (0x00000000); the others keep their colour.
void MakeColorKeyTransparent(PixelImage& image, ColorRef key);

// The area of the pixels that differ from the key, as one-pixel-high rectangles: every maximal
// run of such pixels in a row, rows from the bottom up, runs from left to right.
std::vector<PixelRect> OpaqueRuns(const PixelImage& image, ColorRef key);

}  // namespace zv
