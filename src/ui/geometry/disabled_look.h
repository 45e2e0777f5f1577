#pragma once
// The disabled look of toolbar images: every pixel greyed, then lightened three times, except
// the pixels of exactly the key colour, which keep theirs.
#include "ui/geometry/pixel_types.h"

namespace zv {

// One pixel (0xAARRGGBB) of the disabled look; the alpha byte is kept.
std::uint32_t DisabledPixel(std::uint32_t pixel, ColorRef key);

// The disabled look of a whole image.
void MakeDisabledLook(PixelImage& image, ColorRef key);

}  // namespace zv
