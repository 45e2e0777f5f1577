/*
 * Checks the headers of a .bmp file or packed bitmap and fills the DibLayout whose offsets
 * DecodeDibPixels then relies on. ParseBmpFile checks the signature and strips the 14-byte file
 * header. ParsePackedDib reads the little-endian fields of the information header and refuses any
 * layout that would put the colour table or pixel rows past size. Both reset the layout first, so
 * a failed parse leaves it at its defaults.
 */
#include "ui/geometry/dib_format.h"

#include <climits>

namespace zv {
namespace {

// Fields are little-endian; callers read only within the 40 bytes already checked against size.
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }

bool IsSupportedBitCount(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Entries of the colour table when the header's colours-used field is 0.
std::uint32_t DefaultColorCount(std::uint16_t bits) {
  return bits <= 8 ? (std::uint32_t{1} << bits) : 0;
}

constexpr std::uint32_t kUncompressed = 0;

}  // namespace

const char* DibErrorMessage(DibError error) {
  switch (error) {
    case DibError::kNone: return "";
    case DibError::kNotBitmapFile: return "Invalid bitmap file";
    case DibError::kBadHeader: return "AttachMemory error";
  }
  return "";
}

DibError ParsePackedDib(const std::uint8_t* data, std::size_t size, DibLayout& layout) {
  layout = DibLayout{};
  if (size < kDibInfoHeaderSize || ReadU32(data) != kDibInfoHeaderSize) return DibError::kBadHeader;

  const std::int32_t width = ReadI32(data + 4);
  const std::int32_t height = ReadI32(data + 8);
  const std::uint16_t bits = ReadU16(data + 14);
  const std::uint32_t compression = ReadU32(data + 16);
  const std::uint32_t statedImageSize = ReadU32(data + 20);
  const std::uint32_t colorsUsed = ReadU32(data + 32);

  // INT_MIN is refused because negating it in Rows() would not fit an int.
  if (width <= 0 || height == 0 || height == INT_MIN) return DibError::kBadHeader;
  if (!IsSupportedBitCount(bits) || compression != kUncompressed) return DibError::kBadHeader;
  // A palette image cannot name more colours than its indices reach.
  if (bits <= 8 && colorsUsed > DefaultColorCount(bits)) return DibError::kBadHeader;

  // The row count is taken in 64 bits: a height of −300 (top-down) gives 300 rows.
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
  // Width and rows are each below 2^31, so their product fits in 64 bits; the 2^26 limit is
  // checked before any size below is computed.
  if (static_cast<std::uint64_t>(width) * rows > kMaxDibPixels) return DibError::kBadHeader;

  const std::uint32_t colorCount = colorsUsed != 0 ? colorsUsed : DefaultColorCount(bits);
  const std::uint64_t bitsOffset = kDibInfoHeaderSize + std::uint64_t{4} * colorCount;
  if (bitsOffset > size) return DibError::kBadHeader;

  // Rows are padded to 32 bits. For example, 5 pixels of 24 bits make 120 bits, which round up to
  // 128 bits, a stride of 16 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(bits) * static_cast<std::uint64_t>(width) + 31) / 32 * 4;
  const std::uint64_t pixelBytes = stride * rows;
  // This cannot underflow, because bitsOffset ≤ size was checked above.
  const std::uint64_t available = size - bitsOffset;
  if (pixelBytes > available) return DibError::kBadHeader;
  if (statedImageSize != 0 && (statedImageSize < pixelBytes || statedImageSize > available)) {
    return DibError::kBadHeader;
  }

  layout.width = width;
  layout.height = height;
  layout.bitCount = bits;
  // Either value fits 32 bits: the stated size is nonzero here, and pixelBytes is at most 4 × 2^26
  // because of the pixel limit.
  layout.imageSize = statedImageSize != 0 ? statedImageSize : static_cast<std::uint32_t>(pixelBytes);
  layout.colorCount = colorCount;
  layout.stride = static_cast<std::size_t>(stride);
  layout.bitsOffset = static_cast<std::size_t>(bitsOffset);
  return DibError::kNone;
}

DibError ParseBmpFile(const std::uint8_t* data, std::size_t size, DibLayout& layout) {
  layout = DibLayout{};
  // A missing signature is told apart from a bad header, so the two get different messages.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return DibError::kNotBitmapFile;
  if (size < kBmpFileHeaderSize) return DibError::kBadHeader;
  return ParsePackedDib(data + kBmpFileHeaderSize, size - kBmpFileHeaderSize, layout);
}

}  // namespace zv
