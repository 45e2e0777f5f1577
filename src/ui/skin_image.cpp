/*
 * Reads a skin file whole and decodes it. A file starting with "BM" goes through the packed-DIB
 * parser after the BMP file header, and falls back to Qt's decoders if that fails. Any other file
 * goes straight to Qt.
 */
#include "ui/skin_image.h"

#include <cstdint>

#include "platform/file/app_dir.h"
#include "platform/file/atomic_file.h"
#include "ui/geometry/dib_format.h"
#include "ui/geometry/dib_pixels.h"

namespace zv {
namespace {

QImage DecodeBmp(const std::string& bytes) {
  if (bytes.size() < kBmpFileHeaderSize) return QImage();
  const std::uint8_t* dib = reinterpret_cast<const std::uint8_t*>(bytes.data()) + kBmpFileHeaderSize;
  const std::size_t size = bytes.size() - kBmpFileHeaderSize;
  DibLayout layout;
  if (ParsePackedDib(dib, size, layout) != DibError::kNone) return QImage();
  const PixelImage pixels = DecodeDibPixels(dib, size, layout);
  // This QImage only borrows the buffer of pixels, so the conversion to RGB32 makes the copy that
  // is returned and outlives pixels.
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height, pixels.width * 4,
                QImage::Format_ARGB32)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::string SkinPath(const std::string& fileName) { return ApplicationDirectory() + "res/" + fileName; }

QImage LoadSkinImage(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return QImage();
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    QImage image = DecodeBmp(bytes);
    if (!image.isNull()) return image;
  }
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace zv
