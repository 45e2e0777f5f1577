#pragma once
// Builds .bmp files field by field, so tests can make valid files of any bit count and files
// whose headers lie about their contents.
#include <cstdint>
#include <vector>

namespace zv::test {

struct BmpSpec {
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t headerSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;           // written as given
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> palette;    // 0x00RRGGBB entries, written as B, G, R, 0
  std::vector<std::uint8_t> pixelBytes;  // written as given, right after the palette
};

inline void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The packed bitmap: information header (headerSize bytes, the rest zero), palette, pixels.
inline std::vector<std::uint8_t> BuildPackedDib(const BmpSpec& spec) {
  std::vector<std::uint8_t> out;
  PutLE(out, spec.headerSize, 4);
  PutLE(out, static_cast<std::uint32_t>(spec.width), 4);
  PutLE(out, static_cast<std::uint32_t>(spec.height), 4);
  PutLE(out, 1, 2);
  PutLE(out, spec.bitCount, 2);
  PutLE(out, spec.compression, 4);
  PutLE(out, spec.imageSize, 4);
  PutLE(out, 2835, 4);
  PutLE(out, 2835, 4);
  PutLE(out, spec.colorsUsed, 4);
  PutLE(out, 0, 4);
  out.resize(spec.headerSize < 40 ? out.size() : spec.headerSize, 0);
  for (std::uint32_t color : spec.palette) PutLE(out, color & 0xFFFFFFu, 4);
  out.insert(out.end(), spec.pixelBytes.begin(), spec.pixelBytes.end());
  return out;
}

inline std::vector<std::uint8_t> BuildBmpFile(const BmpSpec& spec) {
  const std::vector<std::uint8_t> dib = BuildPackedDib(spec);
  std::vector<std::uint8_t> out{'B', 'M'};
  PutLE(out, static_cast<std::uint32_t>(14 + dib.size()), 4);
  PutLE(out, 0, 4);
  PutLE(out, static_cast<std::uint32_t>(14 + spec.headerSize + 4 * spec.palette.size()), 4);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace zv::test
