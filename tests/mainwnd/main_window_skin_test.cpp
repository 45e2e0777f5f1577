// The skinned look attached to the main window at its set-up, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include <filesystem>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/window_test_support.h"
#include "platform/file/app_dir.h"
#include "ui/skin_image.h"

namespace zv {
namespace {

// Each test removes the config file first, so a window opens with no stored placement unless a
// test writes one.
class MainWindowSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());
  }

  std::unique_ptr<CMainWnd> OpenWindow() {
    session_.hostMode = 0;
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::processEvents();
    return window;
  }

  static QRgb Pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

  HostSession session_;
  test::ScriptedPrompter prompter_;
};

TEST_F(MainWindowSkinTest, FramelessWithTheDrawnFrameBitmapButtonsAndToolbarImages) {
  auto window = OpenWindow();
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  // The margins leave room for the drawn frame: 2 pixels at the sides and bottom, 6 at the top.
  EXPECT_EQ(window->contentsMargins(), QMargins(2, 6, 2, 2));
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(0, 100)), QColor(91, 124, 169));    // outer border
  EXPECT_EQ(QColor(shot.pixel(1, 100)), QColor(255, 255, 255));   // inner border
  const QImage strip = LoadSkinImage(SkinPath("NcTitleMiddle.bmp"));
  ASSERT_FALSE(strip.isNull());
  // The title strip image fills the top row, so its first pixel appears at x 200.
  EXPECT_EQ(QColor(shot.pixel(200, 0)), QColor(strip.pixel(0, 0)));

  const QImage close = LoadSkinImage(SkinPath("BtnCloseNormal.bmp"));
  ASSERT_FALSE(close.isNull());
  QWidget* closeButton = window->Control(IDC_CLOSE);
  // The button's rendering is scaled to the bitmap's size before the corner pixels are compared.
  EXPECT_EQ(closeButton->grab().toImage().scaled(close.size()).pixel(0, 0), close.pixel(0, 0));

  auto* toolbar = window->findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->palette().color(QPalette::Window), QColor(233, 243, 253));
  const QIcon save = window->CommandAction(32775)->icon();  // image 4 of the strip
  const QImage normal = save.pixmap(22, 20, QIcon::Normal).toImage();
  const QImage disabled = save.pixmap(22, 20, QIcon::Disabled).toImage();
  // The disabled icon must keep the normal icon's transparent shape, colour each opaque pixel as a
  // grey with equal red, green and blue, and differ from the normal icon somewhere.
  bool greyed = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 22; ++x) {
      const QRgb d = disabled.pixel(x, y);
      EXPECT_EQ(qAlpha(normal.pixel(x, y)) == 0, qAlpha(d) == 0) << x << "," << y;  // same shape
      if (qAlpha(d) != 0) {
        EXPECT_TRUE(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d)) << x << "," << y;
      }
      greyed = greyed || (qAlpha(d) != 0 && d != normal.pixel(x, y));
    }
  EXPECT_TRUE(greyed);

  // The drop-down menus and the menus the window makes later (the editor's context menu) are
  // drawn flat: the icon column in the button colour beside the lighter item background.
  auto* later = new QMenu(window.get());
  // Two toolbar drop-down menus and a menu made after set-up are refilled with the same items so
  // each is checked the same way.
  for (QMenu* menu : {window->CommandAction(32789)->menu(), window->CommandAction(32790)->menu(), later}) {
    ASSERT_NE(menu, nullptr);
    menu->clear();
    window->FillDropDownMenu(32789, *menu);
    menu->adjustSize();
    const QImage items = menu->grab().toImage();
    const QRect first = menu->actionGeometry(menu->actions().first());
    const QPalette palette = menu->palette();
    // A point 3 pixels inside the first item's left edge lies in the icon column, one 3 pixels
    // inside its right edge lies in the item background.
    EXPECT_EQ(QColor(items.pixel(first.x() + 3, first.y() + 3)), palette.color(QPalette::Active, QPalette::Button));
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // The background is the palette base darkened to 49/50, so a channel of 255 becomes 249.
    EXPECT_EQ(QColor(items.pixel(first.right() - 3, first.y() + 3)),
              QColor(base.red() * 49 / 50, base.green() * 49 / 50, base.blue() * 49 / 50));
  }
}

TEST_F(MainWindowSkinTest, FirstRunIsCentredAt450By500AndEveryResizeIsWritten) {
  auto window = OpenWindow();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // With no stored placement the window is 450 by 500 and centred; on a 1024-pixel-wide screen its
  // left edge is at 287.
  EXPECT_EQ(window->geometry(), QRect((screen.width() - 450) / 2, (screen.height() - 500) / 2, 450, 500));
  window->resize(520, 540);
  QApplication::processEvents();
  const std::string ini = test::ReadFile(ConfigPath());
  // The Position section is checked as written text, keys in this order with CRLF line ends.
  EXPECT_NE(ini.find("[Position]\r\nResOption=0\r\nFrameLength=44\r\n"), std::string::npos) << ini;
  const QRect g = window->geometry();
  // The stored right and bottom edges are the left and top plus the new 520 by 540 size.
  EXPECT_NE(ini.find("FrameNormalRight=" + std::to_string(g.x() + 520)), std::string::npos) << ini;
  EXPECT_NE(ini.find("FrameNormalBottom=" + std::to_string(g.y() + 540)), std::string::npos) << ini;
}

TEST_F(MainWindowSkinTest, MinimisingAMaximisedWindowRemembersToComeBackMaximised) {
  {
    auto window = OpenWindow();
    window->showMaximized();
    QApplication::processEvents();
    window->showMinimized();
    QApplication::processEvents();
    const std::string ini = test::ReadFile(ConfigPath());
    // Minimising from maximised stores FrameFlags=2 and FrameShowCmd=2; the reopened window reads
    // them back and comes up maximised.
    EXPECT_NE(ini.find("FrameFlags=2\r\nFrameShowCmd=2\r\n"), std::string::npos) << ini;
    window->close();
  }
  auto reopened = OpenWindow();
  EXPECT_TRUE(reopened->isMaximized());
}

TEST_F(MainWindowSkinTest, WideningByTheRightEdgeMovesTheRightHandControlsAndStretchesTheRest) {
  auto window = OpenWindow();
  const QRect close = window->Control(IDC_CLOSE)->geometry();
  const QRect middle = window->Control(IDC_TITLE_MIDDLE)->geometry();
  const QRect label = window->Control(IDC_POSITION_LABEL)->geometry();
  const QRect slider = window->Control(IDC_POSITION_SLIDER)->geometry();
  // Only the width grows by 60; the close button shifts by it, the title strip and position slider
  // stretch by it and the position label stays put.
  window->resize(window->width() + 60, window->height());
  QApplication::processEvents();
  EXPECT_EQ(window->Control(IDC_CLOSE)->geometry(), close.translated(60, 0));
  EXPECT_EQ(window->Control(IDC_TITLE_MIDDLE)->geometry(), middle.adjusted(0, 0, 60, 0));
  EXPECT_EQ(window->Control(IDC_POSITION_SLIDER)->geometry(), slider.adjusted(0, 0, 60, 0));
  EXPECT_EQ(window->Control(IDC_POSITION_LABEL)->geometry(), label);
}

TEST_F(MainWindowSkinTest, AStoredPlacementIsRestoredWithItsShowState) {
  struct Case {
    const char* keys;
    bool maximized;
  } cases[] = {
      {"FrameShowCmd=2\r\nFrameFlags=2\r\n", true},                 // minimised from maximised
      {"FrameShowCmd=2\r\nFrameFlags=0\r\n", false},                // minimised from normal
      {"ResOption=2\r\nFrameShowCmd=3\r\n", false},                 // option 2: always normal
  };
  for (const Case& c : cases) {
    test::TempFolder scratch;
    // The placement is written to a scratch file and copied over the config before the window
    // opens, so each case starts from its own keys.
    std::filesystem::copy_file(scratch.Write("c.ini", std::string("[Position]\r\nFrameNormalLeft=40\r\nFrameNormalTop=30\r\n"
                                                                  "FrameNormalRight=540\r\nFrameNormalBottom=560\r\n") +
                                                      c.keys),
                               ConfigPath(), std::filesystem::copy_options::overwrite_existing);
    auto window = OpenWindow();
    EXPECT_EQ(window->isMaximized(), c.maximized) << c.keys;
    EXPECT_FALSE(window->isMinimized()) << c.keys;
    if (!c.maximized) {
      // The stored edges 40, 30, 540 and 560 give a 500 by 530 window at 40, 30.
      EXPECT_EQ(window->geometry(), QRect(40, 30, 500, 530)) << c.keys;
    }
  }
}

TEST_F(MainWindowSkinTest, WithoutTheSkinFolderEveryControlWorksWithPlainLooks) {
  // The test's own application folder lends its skin out for this test only.
  struct SkinAway {
    const std::filesystem::path res = ApplicationDirectory() + "res";
    const std::filesystem::path away = ApplicationDirectory() + "res.away";
    SkinAway() { std::filesystem::rename(res, away); }
    ~SkinAway() { std::filesystem::rename(away, res); }
  } skinAway;
  auto window = OpenWindow();
  // Without the skin the toolbar icon is empty and the close button is painted in its palette's
  // button colour.
  EXPECT_TRUE(window->CommandAction(32775)->icon().isNull());
  QWidget* close = window->Control(IDC_CLOSE);
  EXPECT_EQ(QColor(Pixel(close, 1, 1)), close->palette().color(QPalette::Button));
  // The minimise button still works when clicked.
  static_cast<QPushButton*>(window->Control(IDC_MINIMIZE))->click();
  EXPECT_TRUE(window->isMinimized());
}

}  // namespace
}  // namespace zv
