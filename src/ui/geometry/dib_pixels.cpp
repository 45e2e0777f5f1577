/*
 * Walks every pixel of a checked layout into a PixelImage whose rows run from the top, flipping
 * bottom-up files. Palette pixels look up the colour table, 16-bit pixels widen their five-bit
 * channels, and 24- and 32-bit pixels read blue, green and red in that order. Every result is
 * opaque.
 */
#include "ui/geometry/dib_pixels.h"

#include <cassert>

namespace zv {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Bgr(const std::uint8_t* p) {
  return kOpaque | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
}

// Widens five bits to eight by repeating the top bits: 31 becomes 255, and 16 becomes 128 | 4 =
// 132.
std::uint32_t Expand5(unsigned value) { return (value << 3) | (value >> 2); }

std::uint32_t Rgb555(const std::uint8_t* p) {
  const unsigned v = static_cast<unsigned>(p[0] | (p[1] << 8));
  return kOpaque | (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) | Expand5(v & 31);
}

// The palette index of pixel x in a row of 1, 4 or 8 bits per pixel, the first pixel in the high bits.
unsigned PaletteIndex(const std::uint8_t* row, int x, unsigned bits) {
  const unsigned perByte = 8 / bits;
  // With 4 bits and x = 3 there are two pixels per byte, so the pixel is in byte 1 at shift (2 − 1
  // − 1) × 4 = 0, the low nibble.
  const unsigned shift = (perByte - 1 - static_cast<unsigned>(x) % perByte) * bits;
  return (row[static_cast<unsigned>(x) / perByte] >> shift) & ((1u << bits) - 1);
}

}  // namespace

PixelImage DecodeDibPixels(const std::uint8_t* dib, std::size_t size, const DibLayout& layout) {
  const int rows = layout.Rows();
  // Rows are read without further bounds checks; this rests on the parser having checked the rows
  // against size.
  assert(layout.bitsOffset + layout.stride * static_cast<std::size_t>(rows) <= size);
  (void)size;
  PixelImage image(layout.width, rows);
  const std::uint8_t* table = dib + layout.colorTableOffset;
  const unsigned bits = layout.bitCount;

  for (int y = 0; y < rows; ++y) {
    // A bottom-up file stores the image's last row first.
    const int storedRow = layout.TopDown() ? y : rows - 1 - y;
    const std::uint8_t* row = dib + layout.bitsOffset + layout.stride * static_cast<std::size_t>(storedRow);
    for (int x = 0; x < layout.width; ++x) {
      std::uint32_t pixel = kOpaque;
      if (bits <= 8) {
        const unsigned index = PaletteIndex(row, x, bits);
        if (index < layout.colorCount) pixel = Bgr(table + 4 * index);
      } else if (bits == 16) {
        pixel = Rgb555(row + 2 * x);
      } else {
        pixel = Bgr(row + static_cast<std::size_t>(x) * (bits / 8));
      }
      image.At(x, y) = pixel;
    }
  }
  return image;
}

}  // namespace zv
