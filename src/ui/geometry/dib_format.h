#pragma once
// Reading the layout of a Windows bitmap (.bmp): a 14-byte file header starting with "BM",
// then a packed device-independent bitmap: a 40-byte information header, the colour table
// and the pixel rows. Every field is checked against the bytes at hand before any pixel is
// read, so a truncated or lying file is refused instead of read past its end.
#include <cstddef>
#include <cstdint>

namespace zv {

enum class DibError {
  kNone,
  kNotBitmapFile,  // the file does not start with "BM"
  kBadHeader,      // the information header is not a usable 40-byte header
};

// The user-visible text of an error ("Invalid bitmap file", "AttachMemory error"); "" for none.
const char* DibErrorMessage(DibError error);

constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::uint32_t kDibInfoHeaderSize = 40;

struct DibLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;         // as stored: negative for rows stored from the top
  std::uint16_t bitCount = 0;
  std::uint32_t imageSize = 0;     // the header's image size, or stride × rows when that is 0
  std::uint32_t colorCount = 0;    // entries of the colour table
  std::size_t stride = 0;          // bytes of one pixel row, a multiple of 4
  std::size_t colorTableOffset = kDibInfoHeaderSize;
  std::size_t bitsOffset = 0;      // right after the colour table

  int Rows() const { return height < 0 ? -height : height; }
  bool TopDown() const { return height < 0; }
};

// Reads the layout of a packed bitmap of `size` bytes. Accepts only a 40-byte information
// header, uncompressed pixels of 1, 4, 8, 16, 24 or 32 bits, a positive width, a non-zero
// height, a colour table within the bit count's range, at most kMaxDibPixels pixels, and
// pixel rows (and a stated image size) that lie wholly inside the bytes.
DibError ParsePackedDib(const std::uint8_t* data, std::size_t size, DibLayout& layout);

// The same for a whole .bmp file; the layout's offsets count from the byte after the file header.
DibError ParseBmpFile(const std::uint8_t* data, std::size_t size, DibLayout& layout);

// The largest image accepted, in pixels (keeps the decoded image within 256 MiB).
constexpr std::uint64_t kMaxDibPixels = std::uint64_t{1} << 26;

}  // namespace zv
