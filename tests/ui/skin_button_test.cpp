/*
 * Tests that CSkinButton, attached to an ordinary QPushButton, paints its normal, down and hover
 * bitmaps as the mouse moves and still lets clicks reach the button's clicked signal. The fixture
 * writes three solid 8 × 4 bitmaps of different colours into a temporary folder, so the colour of
 * one grabbed pixel tells which bitmap was drawn. Mouse events are sent through the window system
 * so that Qt's own grab and routing rules apply.
 */
#include "ui/skin_button.h"

// Mouse events travel through the window system, so Qt itself decides which widget receives
// each one (a widget pressed on keeps the mouse until the release), as with a real mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

#include "ui/geometry/bmp_writer.h"
#include "ui/widget_application.h"

namespace {

// Opaque ARGB colours, all different, so that Shown() can tell the three states apart.
constexpr std::uint32_t kNormal = 0xFF3060A0;
constexpr std::uint32_t kDown = 0xFF102040;
constexpr std::uint32_t kHover = 0xFF70A0E0;

class SkinButtonTest : public ::testing::Test {
 protected:
  // All widget suites share one QApplication, created by the first suite that needs it.
  static void SetUpTestSuite() { zv::test::EnsureUiApplication(); }

  void SetUp() override {
    window_.resize(200, 100);
    button_ = new QPushButton(QStringLiteral("上传"), &window_);
    // In window coordinates the button covers 50..129 × 30..49, so (60, 40) and (70, 40) are on it
    // and (10, 10) is off it.
    button_->setGeometry(50, 30, 80, 20);
    QObject::connect(button_, &QPushButton::clicked, [this] { ++clicks_; });
    skin_ = new zv::CSkinButton(*button_);
    // Only the first three paths are set. The disabled test relies on the others being empty: a
    // state without its own bitmap falls back to the normal one.
    skin_->SetBitmaps(Write("n.bmp", kNormal), Write("d.bmp", kDown), Write("h.bmp", kHover), "", "", "", 1, 0, 0);
    window_.show();
    // The window is made active and exposed before any mouse event or grab, so that events and
    // paints actually reach it.
    QApplication::setActiveWindow(&window_);
    QVERIFY2(QTest::qWaitForWindowExposed(&window_), "window shown");
  }

  std::string Write(const char* name, std::uint32_t colour) {
    const std::string path = dir_.filePath(name).toStdString();
    const std::vector<std::uint8_t> bytes = zv::EncodeBmp24(zv::PixelImage(8, 4, colour));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

  // The colour the button shows at its top-left corner (the text stays in the middle).
  std::uint32_t Shown() { return button_->grab().toImage().pixel(1, 1); }

  QTemporaryDir dir_;
  QWidget window_;
  QPushButton* button_ = nullptr;
  zv::CSkinButton* skin_ = nullptr;
  int clicks_ = 0;
};

TEST_F(SkinButtonTest, DraggingOffAndBackFollowsTheCursorAndOnlyAReleaseOnTheButtonClicks) {
  EXPECT_EQ(Shown(), kNormal);
  QTest::mousePress(&window_, Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(Shown(), kDown);
  QTest::mouseMove(&window_, QPoint(10, 10));
  // While the button is pressed, moving off it clears the pushed state and shows the normal
  // bitmap. Coming back shows the down bitmap again, because the pressed widget keeps the mouse.
  EXPECT_FALSE(skin_->State().Pushed());
  EXPECT_EQ(Shown(), kNormal);
  QTest::mouseMove(&window_, QPoint(70, 40));
  EXPECT_EQ(Shown(), kDown);
  QTest::mouseMove(&window_, QPoint(10, 10));
  // A release away from the button ends the press without a click.
  QTest::mouseRelease(&window_, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks_, 0);
  QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(SkinButtonTest, ADoubleClickSendsTwoClicks) {
  // A double-click arrives as press, release, double-click and release, and each release on the
  // button counts as one click.
  QTest::mouseDClick(&window_, Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(clicks_, 2);
}

TEST_F(SkinButtonTest, HoverShowsTheHoverBitmapUntilTheMouseLeaves) {
  // Starting outside the button makes the next move an entry into it, which starts the hover
  // state.
  QTest::mouseMove(&window_, QPoint(5, 5));
  QTest::mouseMove(button_, QPoint(10, 10));
  EXPECT_TRUE(skin_->State().Hover());
  EXPECT_EQ(Shown(), kHover);
  QTest::mouseMove(&window_, QPoint(5, 5));
  EXPECT_FALSE(skin_->State().Hover());
  EXPECT_EQ(Shown(), kNormal);
}

TEST_F(SkinButtonTest, DisabledWithoutItsOwnBitmapShowsTheNormalOneAndMissingFilesShowButtonFace) {
  button_->setEnabled(false);
  EXPECT_EQ(Shown(), kNormal);
  // A missing normal bitmap leaves nothing to draw, so the button shows its palette's Button
  // colour.
  skin_->SetBitmaps(dir_.filePath("missing.bmp").toStdString(), "", "", "", "", "", 1, 0, 0);
  button_->setEnabled(true);
  EXPECT_EQ(QColor(Shown()), button_->palette().color(QPalette::Button));
}

}  // namespace
