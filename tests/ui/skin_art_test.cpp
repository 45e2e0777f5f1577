// The generated skin: every file the windows use is beside the executables, reads as a bitmap,
// and has a size that fits the place it is drawn into.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/file/app_dir.h"
#include "ui/dib.h"

namespace {

// Skin files live in a res folder under the application directory, with the name appended as it
// is.
std::string SkinPath(const std::string& name) { return zv::ApplicationDirectory() + "res/" + name; }

TEST(SkinArt, EveryFileLoadsWithTheSizeOfItsPlace) {
  struct Piece {
    const char* name;
    // A width of 0 marks pieces that are stretched across their place, so only their height is
    // checked.
    int width, height;  // 0: any width
  };
  // Toolbar22.bmp is 22 × 22 = 484 wide: twenty-two 22-pixel cells side by side.
  const Piece pieces[] = {
      {"NcTitleLeft.bmp", 10, 6},         {"NcTitleMiddle.bmp", 0, 6},        {"NcTitleRight.bmp", 10, 6},
      {"ClientTitleMiddle.bmp", 0, 23},   {"ClientTitleLeft.bmp", 107, 23},   {"ClientTitleRight.bmp", 0, 23},
      {"ClientTitleRightEdge.bmp", 0, 23}, {"ClientTitleUnderClose.bmp", 15, 8}, {"ToolbarSeparator.bmp", 0, 2},
      {"ClientStatusLeft.bmp", 69, 15},   {"ClientStatusRight.bmp", 80, 15},
      {"ClientStatusRightBorder.bmp", 4, 15}, {"ClientStatusUpperLine.bmp", 0, 4},
      {"ClientStatusBottomLine.bmp", 0, 7},
      {"BtnCloseNormal.bmp", 15, 15},     {"BtnCloseDown.bmp", 15, 15},       {"BtnCloseMouseOn.bmp", 15, 15},
      {"BtnMiniNormal.bmp", 15, 15},      {"BtnMiniDown.bmp", 15, 15},        {"BtnMiniHover.bmp", 15, 15},
      {"UploadNormal.bmp", 81, 20},       {"UploadDown.bmp", 81, 20},         {"UploadHover.bmp", 81, 20},
      {"UploadDisabled.bmp", 81, 20},     {"TrumpetNormal.bmp", 12, 10},      {"TrumpetHover.bmp", 12, 10},
      {"NonTrumpetNormal.bmp", 12, 10},   {"NonTrumpetHover.bmp", 12, 10},    {"EqHorzsliderbk.bmp", 0, 10},
      {"EqHorzsliderbkcontrol.bmp", 0, 10}, {"EqHorzSliderbtn.bmp", 10, 10},
      {"Toolbar22.bmp", 22 * 22, 20},  // one 22 × 20 image per toolbar button
  };
  // Each error CDib reports while loading becomes a test failure that carries its message. The
  // reporter is cleared at the end so that later loads do not report into a finished test.
  CDib::SetErrorReporter([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  for (const Piece& piece : pieces) {
    CDib dib;
    // LoadFromFile returns 1 on success. ASSERT stops at the first file that fails, because its
    // size could not be read.
    ASSERT_EQ(dib.LoadFromFile(SkinPath(piece.name)), 1) << piece.name;
    if (piece.width != 0) {
      EXPECT_EQ(dib.Width(), piece.width) << piece.name;
    }
    EXPECT_EQ(dib.Height(), piece.height) << piece.name;
  }
  CDib::SetErrorReporter(nullptr);
}

TEST(SkinArt, KeyedImagesKeepTheirKeyOnlyAroundTheShapes) {
  CDib toolbar;
  ASSERT_EQ(toolbar.LoadFromFile(SkinPath("Toolbar22.bmp")), 1);
  const zv::ColorRef magenta = zv::MakeColorRef(255, 0, 255);
  // Pixels of the magenta key become fully transparent; every other pixel keeps full alpha.
  const QImage keyed = toolbar.TransparentImage(magenta);
  // Each 22 × 20 cell holds 440 pixels, so between 41 and 399 of them must be drawn. Its top-left
  // pixel, at x = cell × 22, must be key colour.
  for (int cell = 0; cell < 22; ++cell) {
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 22; ++x) drawn += qAlpha(keyed.pixel(cell * 22 + x, y)) != 0;
    EXPECT_GT(drawn, 40) << "toolbar image " << cell << " is nearly empty";
    EXPECT_LT(drawn, 22 * 20 - 40) << "toolbar image " << cell << " has no see-through background";
    EXPECT_EQ(qAlpha(keyed.pixel(cell * 22, 0)), 0) << "toolbar image " << cell << " corner";
  }

  CDib thumb;
  ASSERT_EQ(thumb.LoadFromFile(SkinPath("EqHorzSliderbtn.bmp")), 1);
  const QImage knob = thumb.TransparentImage(0);
  // The slider knob must be see-through at its corner and opaque at (5, 5), inside the shape.
  EXPECT_EQ(qAlpha(knob.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(knob.pixel(5, 5)), 255);
}

TEST(SkinArt, TheIconIsARoundedTileInEverySize) {
  // For 16 pixels the probes are (8, 4) near the top centre and (1, 8) near the left middle, both
  // inside the rounded tile, while (0, 0) lies outside it.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string name = "AppIcon" + std::to_string(size) + ".png";
    const QImage icon(QString::fromStdString(SkinPath(name)));
    ASSERT_EQ(icon.size(), QSize(size, size)) << name;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << name << ": the corner outside the tile is see-through";
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 4)), 255) << name;
    EXPECT_EQ(qAlpha(icon.pixel(size / 10, size / 2)), 255) << name;
  }
}

}  // namespace
