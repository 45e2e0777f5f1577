#pragma once
// Turning the pixel rows of a packed bitmap into opaque 0xAARRGGBB pixels, rows from the top.
#include "ui/geometry/dib_format.h"
#include "ui/geometry/pixel_types.h"

namespace zv {

// `layout` must come from ParsePackedDib over the same bytes. A palette index past the colour
// table gives black; the fourth byte of 32-bit pixels is ignored, as for any uncompressed bitmap.
PixelImage DecodeDibPixels(const std::uint8_t* dib, std::size_t size, const DibLayout& layout);

}  // namespace zv
