/*
 * Tests the bitmap file parser and pixel decoder. ParseBmpFile checks a whole file in memory and
 * fills a DibLayout or returns one of two errors; DecodeDibPixels takes the bytes after the
 * 14-byte file header and produces a PixelImage of 0xAARRGGBB pixels with row 0 at the top. Files
 * come from BmpSpec and BuildBmpFile, so a header can state sizes its bytes do not back.
 * EncodeBmp24's output is read back to check the round trip.
 */
#include "ui/geometry/dib_format.h"

#include <gtest/gtest.h>

#include "ui/geometry/bmp_writer.h"
#include "ui/geometry/dib_pixels.h"
#include "ui/geometry/bmp_builder.h"

namespace zv {
namespace {

using test::BmpSpec;
using test::BuildBmpFile;

DibError Parse(const std::vector<std::uint8_t>& file, DibLayout& layout) {
  return ParseBmpFile(file.data(), file.size(), layout);
}

// On a parse failure the test is marked failed and a 1 × 1 image is returned, so the caller's
// pixel checks still run instead of crashing.
PixelImage Decode(const std::vector<std::uint8_t>& file) {
  DibLayout layout;
  if (Parse(file, layout) != DibError::kNone) {
    ADD_FAILURE() << "not a valid bitmap";
    return PixelImage(1, 1);
  }
  // The decoder receives the packed DIB starting at the information header, which is where layout
  // offsets such as bitsOffset count from.
  return DecodeDibPixels(file.data() + kBmpFileHeaderSize, file.size() - kBmpFileHeaderSize, layout);
}

TEST(DibFormat, MessagesAreTheUserVisibleTexts) {
  EXPECT_STREQ(DibErrorMessage(DibError::kNotBitmapFile), "Invalid bitmap file");
  // These are the texts CDib hands its error reporter.
  EXPECT_STREQ(DibErrorMessage(DibError::kBadHeader), "AttachMemory error");
}

TEST(DibFormat, TwentyFourBitWithoutImageSizeRoundsTheStrideUpToFourBytes) {
  BmpSpec spec;
  spec.width = 3;
  spec.height = 2;
  spec.pixelBytes = {
      0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,          // bottom row: red, green, blue, padding
      255, 255, 255, 0, 0, 0, 10, 20, 30, 0, 0, 0};      // top row: white, black, RGB(30,20,10)
  DibLayout layout;
  ASSERT_EQ(Parse(BuildBmpFile(spec), layout), DibError::kNone);
  // Three 3-byte pixels make 9 bytes, padded to a 12-byte stride; two rows give an image size of
  // 24; with no colour table the pixels start 40 bytes in, right after the information header.
  EXPECT_EQ(layout.stride, 12u);
  EXPECT_EQ(layout.imageSize, 24u);
  EXPECT_EQ(layout.colorCount, 0u);
  EXPECT_EQ(layout.bitsOffset, 40u);

  const PixelImage image = Decode(BuildBmpFile(spec));
  // Row 0 of the decoded image is the last stored row; stored bytes are blue, green, red, so 10,
  // 20, 30 decode to 0xFF1E140A.
  EXPECT_EQ(image.At(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.At(2, 0), 0xFF1E140Au);
  EXPECT_EQ(image.At(0, 1), 0xFFFF0000u);
  EXPECT_EQ(image.At(1, 1), 0xFF00FF00u);
  EXPECT_EQ(image.At(2, 1), 0xFF0000FFu);
}

TEST(DibFormat, ColourTableSizeFollowsColoursUsedOrTheBitCount) {
  struct Case {
    std::uint16_t bits;
    std::uint32_t colorsUsed;
    std::uint32_t expected;
  };
  // Palette formats default to 2 to the power of the bit count entries; 16, 24 and 32 bits default
  // to none, yet a stated colour count is still honoured, as the 24-bit case with 3 shows.
  for (const Case& c : {Case{1, 0, 2}, Case{4, 0, 16}, Case{8, 0, 256}, Case{8, 20, 20}, Case{16, 0, 0},
                        Case{24, 0, 0}, Case{32, 0, 0}, Case{24, 3, 3}}) {
    BmpSpec spec;
    spec.bitCount = c.bits;
    spec.colorsUsed = c.colorsUsed;
    spec.palette.assign(c.expected, 0);
    spec.pixelBytes.assign(4, 0);
    DibLayout layout;
    ASSERT_EQ(Parse(BuildBmpFile(spec), layout), DibError::kNone) << c.bits << " bits";
    EXPECT_EQ(layout.colorCount, c.expected) << c.bits << " bits";
    // Each colour table entry adds 4 bytes before the pixels.
    EXPECT_EQ(layout.bitsOffset, 40 + 4 * c.expected) << c.bits << " bits";
  }
}

TEST(DibFormat, PaletteImagesDecodeTheirIndicesHighBitsFirst) {
  BmpSpec one;
  one.width = 10;
  one.bitCount = 1;
  one.palette = {0x000000, 0xFFFFFF};
  // Ten 1-bit pixels need 2 bytes, padded to 4. 10100000 gives pixels 0 to 2 as 1, 0, 1, and in
  // 01000000 pixel 9 is the set bit.
  one.pixelBytes = {0b10100000, 0b01000000, 0, 0};
  PixelImage image = Decode(BuildBmpFile(one));
  EXPECT_EQ(image.At(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.At(1, 0), 0xFF000000u);
  EXPECT_EQ(image.At(2, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.At(9, 0), 0xFFFFFFFFu);

  BmpSpec four;
  four.width = 3;
  four.bitCount = 4;
  four.palette.assign(16, 0);
  four.palette[1] = 0x112233;
  four.palette[15] = 0xABCDEF;
  // The high nibble comes first: 0x1F gives indices 1 then 15, and 0x10 gives 1.
  four.pixelBytes = {0x1F, 0x10, 0, 0};
  image = Decode(BuildBmpFile(four));
  EXPECT_EQ(image.At(0, 0), 0xFF112233u);
  EXPECT_EQ(image.At(1, 0), 0xFFABCDEFu);
  EXPECT_EQ(image.At(2, 0), 0xFF112233u);

  // An index past a short colour table draws black instead of reading past the table.
  BmpSpec eight;
  eight.width = 2;
  eight.bitCount = 8;
  eight.colorsUsed = 2;
  eight.palette = {0x00FF00, 0x0000FF};
  // Only two colours are stated, so index 1 is blue and index 200 lies past the table.
  eight.pixelBytes = {1, 200, 0, 0};
  image = Decode(BuildBmpFile(eight));
  EXPECT_EQ(image.At(0, 0), 0xFF0000FFu);
  EXPECT_EQ(image.At(1, 0), 0xFF000000u);
}

TEST(DibFormat, SixteenAndThirtyTwoBitPixelsAndTopDownRows) {
  BmpSpec sixteen;
  sixteen.width = 2;
  sixteen.bitCount = 16;
  // Little-endian 0x7C00 sets the five red bits and 0x001F the five blue bits; a full 5-bit field
  // decodes to 255.
  sixteen.pixelBytes = {0x00, 0x7C, 0x1F, 0x00};  // 555: pure red, pure blue
  PixelImage image = Decode(BuildBmpFile(sixteen));
  EXPECT_EQ(image.At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(image.At(1, 0), 0xFF0000FFu);

  BmpSpec topDown;
  // A negative height marks a top-down file with two rows.
  topDown.height = -2;
  topDown.bitCount = 32;
  topDown.pixelBytes = {1, 2, 3, 0x55, 4, 5, 6, 0};  // first stored row is the top one
  DibLayout layout;
  ASSERT_EQ(Parse(BuildBmpFile(topDown), layout), DibError::kNone);
  EXPECT_TRUE(layout.TopDown());
  EXPECT_EQ(layout.Rows(), 2);
  image = Decode(BuildBmpFile(topDown));
  EXPECT_EQ(image.At(0, 0), 0xFF030201u);  // the fourth byte is not alpha
  EXPECT_EQ(image.At(0, 1), 0xFF060504u);
}

TEST(DibFormat, WriterOutputReadsBackPixelForPixel) {
  PixelImage original(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) original.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 40 << 16 | y * 90 << 8 | (x + y) * 20);
  const std::vector<std::uint8_t> file = EncodeBmp24(original);
  // Five 3-byte pixels make 15 bytes padded to 16, three rows, after the 14-byte file header and
  // 40-byte information header with no colour table.
  EXPECT_EQ(file.size(), 14u + 40u + 16u * 3u);
  EXPECT_EQ(Decode(file).pixels, original.pixels);
}

TEST(DibFormat, FilesThatAreNotBitmapsOrLieAboutTheirSizeAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    DibError expected;
  };
  // The base file is 4 × 2 at 24 bits: 12-byte rows, 24 bytes of pixels exactly; each case below
  // changes one thing.
  auto valid = [] {
    BmpSpec spec;
    spec.width = 4;
    spec.height = 2;
    spec.pixelBytes.assign(24, 0);
    return spec;
  };
  auto with = [&](auto change) {
    BmpSpec spec = valid();
    change(spec);
    return BuildBmpFile(spec);
  };
  std::vector<std::uint8_t> truncated = BuildBmpFile(valid());
  truncated.pop_back();
  std::vector<std::uint8_t> shortHeader = BuildBmpFile(valid());
  // 14 + 39 bytes leave the information header one byte short.
  shortHeader.resize(14 + 39);
  std::vector<std::uint8_t> fileHeaderOnly = BuildBmpFile(valid());
  fileHeaderOnly.resize(14);

  // Anything not starting with the two signature bytes, including files under two bytes, is
  // kNotBitmapFile; every failure after the signature is kBadHeader. Only the 40-byte information
  // header is accepted. A height of 3 needs 36 bytes, a width of 5 needs a 16-byte stride and 32
  // bytes, and a stated image size must cover the rows yet fit in the file. A 1-bit image can
  // index only two colours.
  const std::vector<Case> cases = {
      {"empty", {}, DibError::kNotBitmapFile},
      {"one byte", {'B'}, DibError::kNotBitmapFile},
      {"PNG signature", {0x89, 'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, DibError::kNotBitmapFile},
      {"only the signature", {'B', 'M'}, DibError::kBadHeader},
      {"file header only", fileHeaderOnly, DibError::kBadHeader},
      {"information header cut short", shortHeader, DibError::kBadHeader},
      {"OS/2 12-byte header", with([](BmpSpec& s) { s.headerSize = 12; }), DibError::kBadHeader},
      {"version 5 header", with([](BmpSpec& s) { s.headerSize = 124; }), DibError::kBadHeader},
      {"last pixel byte missing", truncated, DibError::kBadHeader},
      {"height larger than the rows", with([](BmpSpec& s) { s.height = 3; }), DibError::kBadHeader},
      {"width larger than the rows", with([](BmpSpec& s) { s.width = 5; }), DibError::kBadHeader},
      {"huge width", with([](BmpSpec& s) { s.width = 0x7FFFFFFF; }), DibError::kBadHeader},
      {"huge top-down height", with([](BmpSpec& s) { s.height = -0x7FFFFFFF; }), DibError::kBadHeader},
      {"lowest height", with([](BmpSpec& s) { s.height = INT32_MIN; }), DibError::kBadHeader},
      {"zero width", with([](BmpSpec& s) { s.width = 0; }), DibError::kBadHeader},
      {"negative width", with([](BmpSpec& s) { s.width = -4; }), DibError::kBadHeader},
      {"zero height", with([](BmpSpec& s) { s.height = 0; }), DibError::kBadHeader},
      {"bit count 2", with([](BmpSpec& s) { s.bitCount = 2; }), DibError::kBadHeader},
      {"bit count 0", with([](BmpSpec& s) { s.bitCount = 0; }), DibError::kBadHeader},
      {"run-length compressed", with([](BmpSpec& s) { s.compression = 1; }), DibError::kBadHeader},
      {"colour table past the end", with([](BmpSpec& s) { s.colorsUsed = 0x40000000; }), DibError::kBadHeader},
      {"palette image missing its table", with([](BmpSpec& s) { s.bitCount = 8; }), DibError::kBadHeader},
      {"more colours than indices", with([](BmpSpec& s) {
         s.bitCount = 1;
         s.colorsUsed = 3;
         s.palette.assign(3, 0);
       }), DibError::kBadHeader},
      {"image size past the end", with([](BmpSpec& s) { s.imageSize = 25; }), DibError::kBadHeader},
      {"image size smaller than the rows", with([](BmpSpec& s) { s.imageSize = 12; }), DibError::kBadHeader},
  };
  for (const Case& c : cases) {
    DibLayout layout;
    EXPECT_EQ(Parse(c.file, layout), c.expected) << c.what;
  }
}

TEST(DibFormat, StatedImageSizeWithTrailingBytesIsKept) {
  BmpSpec spec;
  spec.width = 4;
  spec.pixelBytes.assign(14, 0);  // 12 bytes of pixels and 2 of padding, as some writers add
  spec.imageSize = 14;
  DibLayout layout;
  ASSERT_EQ(Parse(BuildBmpFile(spec), layout), DibError::kNone);
  // The stated 14 bytes are kept although the rows need only 12.
  EXPECT_EQ(layout.imageSize, 14u);
}

TEST(DibFormat, PixelCountIsBounded) {
  BmpSpec spec;
  spec.width = 1 << 14;
  spec.height = (1 << 12) + 1;  // just past 2^26 pixels, yet only 2 MiB of 1-bit rows
  spec.bitCount = 1;
  spec.palette.assign(2, 0);
  spec.pixelBytes.assign(static_cast<std::size_t>(spec.width / 8) * static_cast<std::size_t>(spec.height), 0);
  DibLayout layout;
  // 16384 × 4097 is 67,125,248 pixels, just over 2^26 = 67,108,864, while each 1-bit row is only
  // 2048 bytes, so the refusal comes from the pixel count and not from the file size.
  EXPECT_EQ(Parse(BuildBmpFile(spec), layout), DibError::kBadHeader);
}

}  // namespace
}  // namespace zv
