/*
 * Tests CDib and SkinImage against real files on disk: the fixture writes generated bitmaps into a
 * temporary directory, loads them, draws them onto white QImage canvases and checks single pixels.
 * SetUp routes CDib's error reporter into messages_ and TearDown removes it, so each test sees
 * only the messages its own loads produce. One 4 × 2 image with magenta as the colour key serves
 * every test: a good load, failed loads that empty the object, the draw modes that leave the key
 * out, the opaque region and a SkinImage drawn through its stored rectangle.
 */
#include "ui/dib.h"

#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

#include "ui/geometry/bmp_builder.h"

namespace {

using zv::test::BmpSpec;
using zv::test::BuildBmpFile;

constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kWhite = 0xFFFFFFFF;
const zv::ColorRef kMagentaKey = zv::MakeColorRef(255, 0, 255);

class DibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The reporter is set on the class rather than on one object, so it must be cleared in
    // TearDown before this fixture and its messages_ are destroyed.
    CDib::SetErrorReporter([this](const QString& message) { messages_.push_back(message.toStdString()); });
  }
  void TearDown() override { CDib::SetErrorReporter(nullptr); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is handed to a loader.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // A 4 × 2 8-bit image: the top row blue, magenta, magenta, green; the bottom row all green.
  std::string WriteKeyedImage() {
    BmpSpec spec;
    spec.width = 4;
    spec.height = 2;
    spec.bitCount = 8;
    spec.colorsUsed = 3;
    spec.palette = {0x0000FF, 0xFF00FF, 0x00FF00};
    // The palette gives index 0 blue, 1 magenta and 2 green; the first four bytes, all 2, form the
    // green bottom row, and 0, 1, 1, 2 form the top row. Four 1-byte pixels already fill a 4-byte
    // row, so no padding is needed.
    spec.pixelBytes = {2, 2, 2, 2, 0, 1, 1, 2};  // rows from the bottom
    return Write("keyed.bmp", BuildBmpFile(spec));
  }

  static QImage Canvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(kWhite);
    return canvas;
  }

  // A white canvas with the image drawn on it by dib.Draw(painter, args...).
  template <typename Image, typename... Args>
  static QImage DrawnOnCanvas(int width, int height, const Image& dib, Args... args) {
    QImage canvas = Canvas(width, height);
    QPainter painter(&canvas);
    // EXPECT rather than ASSERT because fatal gtest assertions only work in functions returning
    // void; a failed draw still returns the canvas so the pixel checks report too.
    EXPECT_EQ(dib.Draw(painter, args...), 1);
    // Painting is ended while the painter is still attached, before the canvas is returned by
    // value.
    painter.end();
    return canvas;
  }

  QTemporaryDir dir_;
  std::vector<std::string> messages_;
};

TEST_F(DibTest, LoadsAFileAndReportsUnusableOnes) {
  CDib dib;
  EXPECT_EQ(dib.Width(), 0);
  ASSERT_EQ(dib.LoadFromFile(WriteKeyedImage()), 1);
  EXPECT_EQ(dib.Width(), 4);
  EXPECT_EQ(dib.Height(), 2);
  // Pixel (0, 0) is the top-left, so the last stored row appears at the top.
  EXPECT_EQ(dib.Image().pixel(0, 0), kBlue);
  EXPECT_EQ(dib.Image().pixel(0, 1), kGreen);

  // A file that cannot be read changes nothing and tells nothing.
  EXPECT_EQ(dib.LoadFromFile(dir_.filePath("missing.bmp").toStdString()), 0);
  EXPECT_EQ(dib.Width(), 4);
  EXPECT_TRUE(messages_.empty());

  BmpSpec os2;
  os2.headerSize = 12;
  os2.pixelBytes.assign(4, 0);
  BmpSpec cut;
  cut.width = 8;
  cut.height = 8;
  cut.pixelBytes.assign(100, 0);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // Files that do not start with the two signature bytes get one message; files that start with
  // them but fail later get the other. The truncated case states 8 × 8 at 24 bits, which needs 8
  // rows of 24 bytes, but supplies only 100.
  for (const Case& c : {Case{"png", {0x89, 'P', 'N', 'G', 13, 10}, "Invalid bitmap file"},
                        Case{"empty", {}, "Invalid bitmap file"},
                        Case{"signature only", {'B', 'M'}, "AttachMemory error"},
                        Case{"os2", BuildBmpFile(os2), "AttachMemory error"},
                        Case{"truncated", BuildBmpFile(cut), "AttachMemory error"}}) {
    // The good image is reloaded before each case so the width check below shows that a failed
    // parse empties the object, unlike the missing file above.
    ASSERT_EQ(dib.LoadFromFile(WriteKeyedImage()), 1);
    messages_.clear();
    EXPECT_EQ(dib.LoadFromFile(Write(std::string(c.what) + ".bmp", c.bytes)), 0) << c.what;
    EXPECT_EQ(messages_, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(dib.Width(), 0) << c.what << ": the image is emptied";
    QImage canvas = Canvas(4, 4);
    QPainter painter(&canvas);
    // Drawing an emptied object paints nothing and returns 0.
    EXPECT_EQ(dib.Draw(painter, 0, 0, 4, 4, false, 0, 1), 0) << c.what;
  }
}

TEST_F(DibTest, DrawModesLeaveTheKeyColourOut) {
  CDib dib;
  ASSERT_EQ(dib.LoadFromFile(WriteKeyedImage()), 1);

  // Opaque: stretched over the rectangle, the key colour drawn like any other.
  QImage canvas = DrawnOnCanvas(8, 4, dib, 0, 0, 8, 4, false, kMagentaKey, 0);
  // Stretching 4 × 2 over 8 × 4 makes each image pixel a 2 × 2 block, so canvas (1, 1) is still
  // image (0, 0) and canvas (2, 0) is image (1, 0), the magenta drawn as it is.
  EXPECT_EQ(canvas.pixel(0, 0), kBlue);
  EXPECT_EQ(canvas.pixel(1, 1), kBlue);
  EXPECT_EQ(canvas.pixel(2, 0), kMagenta);
  EXPECT_EQ(canvas.pixel(7, 3), kGreen);

  // Mode 1: stretched, the key colour left out.
  canvas = DrawnOnCanvas(8, 4, dib, 0, 0, 8, 4, true, kMagentaKey, 1);
  // Canvas (3, 0) and (4, 1) fall on image pixels (1, 0) and (2, 0), both magenta, so the white
  // canvas shows through; (6, 0) is image (3, 0), green.
  EXPECT_EQ(canvas.pixel(1, 1), kBlue);
  EXPECT_EQ(canvas.pixel(3, 0), kWhite);
  EXPECT_EQ(canvas.pixel(4, 1), kWhite);
  EXPECT_EQ(canvas.pixel(6, 0), kGreen);

  // Mode 0 into a larger rectangle: once, at its own size.
  canvas = DrawnOnCanvas(10, 4, dib, 1, 1, 9, 3, true, kMagentaKey, 0);
  // The image lands at (1, 1) unscaled, covering x 1 to 4 and y 1 to 2: (2, 1) is the left-out
  // magenta, (4, 2) the bottom-right green, and (5, 2) and (1, 3) lie just outside.
  EXPECT_EQ(canvas.pixel(1, 1), kBlue);
  EXPECT_EQ(canvas.pixel(2, 1), kWhite);
  EXPECT_EQ(canvas.pixel(4, 2), kGreen);
  EXPECT_EQ(canvas.pixel(5, 2), kWhite);
  EXPECT_EQ(canvas.pixel(1, 3), kWhite);

  // Mode 2 over 2.5 image widths: two copies and a half, one image high.
  canvas = DrawnOnCanvas(12, 4, dib, 0, 0, 10, 4, true, kMagentaKey, 2);
  // Copies start at x 0, 4 and 8; the rectangle ends at 10, so the third copy keeps only its first
  // two columns. Row 2 is below the single image height.
  for (int x : {0, 4, 8}) EXPECT_EQ(canvas.pixel(x, 0), kBlue) << x;
  for (int x : {1, 5, 9}) EXPECT_EQ(canvas.pixel(x, 0), kWhite) << x;
  for (int x : {3, 7, 9}) EXPECT_EQ(canvas.pixel(x, 1), kGreen) << x;
  EXPECT_EQ(canvas.pixel(10, 1), kWhite);
  EXPECT_EQ(canvas.pixel(0, 2), kWhite);
}

TEST_F(DibTest, OpaqueRegionAndSkinImageRectangle) {
  CDib dib;
  ASSERT_EQ(dib.LoadFromFile(WriteKeyedImage()), 1);
  const QRegion region = dib.OpaqueRegion(kMagentaKey);
  // Only the two magenta pixels are missing from the region; the bounding box stays the full image
  // because the corners and the bottom row are opaque.
  EXPECT_TRUE(region.contains(QPoint(0, 0)));
  EXPECT_FALSE(region.contains(QPoint(1, 0)));
  EXPECT_FALSE(region.contains(QPoint(2, 0)));
  EXPECT_TRUE(region.contains(QPoint(3, 0)));
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 4, 2));

  SkinImage skin;
  ASSERT_EQ(skin.Load(WriteKeyedImage()), 1);
  // FileName returns the path exactly as it was passed to Load.
  EXPECT_EQ(skin.FileName(), dir_.filePath("keyed.bmp").toStdString());
  // The checks match a rectangle from (2, 1) to (10, 3) with right and bottom excluded: the image
  // stretched to 8 × 2, each column two pixels wide, so (4, 1) is a magenta column and (9, 2) the
  // green one.
  skin.SetRect(2, 1, 10, 3);
  QImage canvas = DrawnOnCanvas(12, 4, skin, true, kMagentaKey, 1);
  EXPECT_EQ(canvas.pixel(1, 1), kWhite);
  EXPECT_EQ(canvas.pixel(2, 1), kBlue);
  EXPECT_EQ(canvas.pixel(4, 1), kWhite);
  EXPECT_EQ(canvas.pixel(9, 2), kGreen);
  EXPECT_EQ(canvas.pixel(10, 2), kWhite);
  EXPECT_EQ(canvas.pixel(2, 3), kWhite);
}

}  // namespace
