/*
 * Tests CStaticEx, which paints a skin bitmap behind a QLabel, either tiled or once. The ramp
 * bitmap sets red to eight times the column index, so a painted pixel tells which bitmap column it
 * came from: red 40 means column 5. Every label gets a green, auto-filled background, so a green
 * pixel means nothing was drawn there.
 */
#include "ui/static_ex.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

#include "ui/geometry/bmp_writer.h"
#include "ui/widget_application.h"

namespace {

class StaticExTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zv::test::EnsureUiApplication(); }

  // A 30 × 4 bitmap whose columns count up in red, so a pixel tells which column it came from.
  std::string Ramp() {
    zv::PixelImage image(30, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 30; ++x) image.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 8) << 16;
    const std::string path = dir_.filePath("ramp.bmp").toStdString();
    const std::vector<std::uint8_t> bytes = zv::EncodeBmp24(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

  // Each call builds a fresh label of the given size, attaches the skin, and returns one grab of
  // it.
  QImage Painted(int width, int height, int mode, const std::string& path, const QString& text = QString()) {
    QLabel label(text);
    label.resize(width, height);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::green);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    (new zv::CStaticEx(label))->SetSkinBitmap(path, mode);
    return label.grab().toImage();
  }

  QTemporaryDir dir_;
};

TEST_F(StaticExTest, TileModeRepeatsTheBitmapAndCutsTheLastColumnAndRow) {
  const QImage shot = Painted(100, 6, zv::CStaticEx::kTile, Ramp());
  // Tiles start at 0, 30, 60 and 90, so x 95 is column 95 − 90 = 5 of the fourth tile.
  EXPECT_EQ(qRed(shot.pixel(95, 0)), 5 * 8);   // the fourth column shows the bitmap's first 10 pixels
  // The bitmap is 4 high and the label 6, so y 5 lies in the second row of tiles, which is only 2
  // pixels high. x 99 is column 9.
  EXPECT_EQ(qRed(shot.pixel(99, 5)), 9 * 8);   // second row, cut to 2 pixels
  EXPECT_EQ(qRed(shot.pixel(29, 0)), 29 * 8);
}

TEST_F(StaticExTest, OnceModeShowsTheTopLeftOfTheBitmapAndOtherModesPaintNothing) {
  const QImage once = Painted(12, 3, zv::CStaticEx::kOnce, Ramp());
  EXPECT_EQ(qRed(once.pixel(11, 2)), 11 * 8);
  const QImage wide = Painted(40, 3, zv::CStaticEx::kOnce, Ramp());
  EXPECT_EQ(QColor(wide.pixel(35, 1)), QColor(Qt::green));  // beyond the bitmap: the background
  // Mode 2 is neither kTile nor kOnce, so the test expects the background to show through.
  const QImage none = Painted(40, 3, 2, Ramp());
  EXPECT_EQ(QColor(none.pixel(5, 1)), QColor(Qt::green));
  const QImage missing = Painted(40, 3, zv::CStaticEx::kTile, dir_.filePath("missing.bmp").toStdString());
  EXPECT_EQ(QColor(missing.pixel(5, 1)), QColor(Qt::green));
}

}  // namespace

// The text changes the picture, yet (95, 19) still shows tile column 5, since 19 falls in a tile
// row (19 mod 4 = 3) away from the text.
TEST_F(StaticExTest, ALabelsTextStaysOnTopOfTheBitmap) {
  const QImage plain = Painted(100, 20, zv::CStaticEx::kTile, Ramp());
  const QImage labelled = Painted(100, 20, zv::CStaticEx::kTile, Ramp(), QStringLiteral("WWWW"));
  EXPECT_NE(plain, labelled);
  EXPECT_EQ(qRed(labelled.pixel(95, 19)), 5 * 8);  // beyond the text: still the bitmap
}
