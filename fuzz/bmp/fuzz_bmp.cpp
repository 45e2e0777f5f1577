// Feeds arbitrary bytes to the .bmp reader: the layout check, then the pixel decoding and the
// colour-key runs over whatever it accepted.
#include <cstddef>
#include <cstdint>

#include "ui/geometry/color_key.h"
#include "ui/geometry/dib_format.h"
#include "ui/geometry/dib_pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zv::DibLayout layout;
  if (zv::ParseBmpFile(data, size, layout) != zv::DibError::kNone) return 0;
  const std::uint8_t* dib = data + zv::kBmpFileHeaderSize;
  const zv::PixelImage image = zv::DecodeDibPixels(dib, size - zv::kBmpFileHeaderSize, layout);
  zv::OpaqueRuns(image, zv::MakeColorRef(255, 0, 255));
  return 0;
}
