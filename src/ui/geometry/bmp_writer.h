#pragma once
// Writing pixels as a 24-bit .bmp file with a 40-byte information header, rows from the
// bottom, no colour table: the form that the skin reader accepts.
#include <cstdint>
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

// The alpha byte of the pixels is dropped.
std::vector<std::uint8_t> EncodeBmp24(const PixelImage& image);

}  // namespace zv
