/*
 * Writes a PixelImage as a bottom-up 24-bit BMP. It sizes the whole file first, fills it with
 * zeros and sets the header fields little-endian at their fixed offsets. It then copies each
 * pixel's low three bytes into padded rows. Fields left at zero mean no compression and no colour
 * table.
 */
#include "ui/geometry/bmp_writer.h"

#include "ui/geometry/dib_format.h"

namespace zv {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  PutU16(out, at, value & 0xFFFF);
  PutU16(out, at + 2, value >> 16);
}

constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const PixelImage& image) {
  // Each row is padded to a multiple of 4 bytes; for example a width of 5 gives 15 bytes, rounded
  // up to 16.
  const std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
  const std::size_t headers = kBmpFileHeaderSize + kDibInfoHeaderSize;
  std::vector<std::uint8_t> out(headers + pixelBytes, 0);

  out[0] = 'B';
  out[1] = 'M';
  // The file size comes first, then, at offset 10, where the pixel data begins, right after both
  // headers.
  PutU32(out, 2, static_cast<std::uint32_t>(out.size()));
  PutU32(out, 10, static_cast<std::uint32_t>(headers));
  PutU32(out, 14, kDibInfoHeaderSize);
  PutU32(out, 18, static_cast<std::uint32_t>(image.width));
  PutU32(out, 22, static_cast<std::uint32_t>(image.height));
  PutU16(out, 26, 1);   // planes
  PutU16(out, 28, 24);  // bits per pixel
  PutU32(out, 34, static_cast<std::uint32_t>(pixelBytes));
  PutU32(out, 38, kPixelsPerMetre);
  PutU32(out, 42, kPixelsPerMetre);

  for (int y = 0; y < image.height; ++y) {
    // Image row 0 goes to the last stored row, because BMP rows run from the bottom up.
    std::uint8_t* row = out.data() + headers + stride * static_cast<std::size_t>(image.height - 1 - y);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.At(x, y);
      // The low byte of the pixel is written first, then the next two; the top (alpha) byte is
      // dropped.
      row[3 * x] = static_cast<std::uint8_t>(pixel);
      row[3 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(pixel >> 16);
    }
  }
  return out;
}

}  // namespace zv
