// The skinned main window on a real X server, with the openbox window manager and without any:
// the editor runs as its own process and is driven by real pointer events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "lyric/time_tag.h"
#include "mainwnd/desktop/desktop_editor.h"
#include "mainwnd/desktop/x_session.h"

namespace zv::test {
namespace {

constexpr int kFrameLeft = 2;  // the drawn frame: 2 pixels at the sides, a 6-pixel strip on top
constexpr int kFrameTop = 6;

class SkinnedWindowDesktopTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    session_ = std::make_unique<XSession>(GetParam());
    if (!session_->Failure().empty()) GTEST_SKIP() << session_->Failure();
    editor_ = std::make_unique<DesktopEditor>(*session_);
  }

  // Starts the editor and waits for its window.
  std::string Launch() { return editor_->Launch(); }

  // Waits until the window's geometry is `expected`; the geometry it has then.
  ScreenRect WaitForGeometry(const std::string& window, const ScreenRect& expected) {
    session_->WaitFor([&] { return session_->Geometry(window) == expected; });
    return session_->Geometry(window);
  }

  // A point of the title row: client (x, 10).
  static std::pair<int, int> TitleRowPoint(const ScreenRect& r, int x) {
    return {r.x + kFrameLeft + x, r.y + kFrameTop + 10};
  }

  std::unique_ptr<XSession> session_;
  std::unique_ptr<DesktopEditor> editor_;  // ends before the session
};

TEST_P(SkinnedWindowDesktopTest, FramelessMovesByTitleRowResizesByEdgesAndMaximisesOnDoubleClick) {
  const std::string window = Launch();
  ASSERT_FALSE(window.empty());
  // No decorations asked of the window manager; openbox then puts no frame around it.
  EXPECT_NE(session_->Property(window, "_MOTIF_WM_HINTS").find("= 0x2, 0x1, 0x0,"), std::string::npos)
      << session_->Property(window, "_MOTIF_WM_HINTS");
  if (GetParam()) {
    EXPECT_NE(session_->Property(window, "_NET_FRAME_EXTENTS").find("= 0, 0, 0, 0"), std::string::npos);
  }

  ScreenRect r = session_->Geometry(window);
  const auto [tx, ty] = TitleRowPoint(r, 200);
  session_->Drag(tx, ty, 40, 30);
  // A window manager's move starts when the pointer first moves, and may miss that first step.
  const ScreenRect start = r;
  EXPECT_TRUE(session_->WaitFor([&] {
    r = session_->Geometry(window);
    return r.x >= start.x + 30 && r.x <= start.x + 40 && r.y >= start.y + 22 && r.y <= start.y + 30;
  })) << r.x << "," << r.y;
  EXPECT_EQ(r.width, start.width);
  const ScreenRect moved = r;

  session_->Drag(r.x + r.width - 2, r.y + r.height - 2, 50, 40);  // bottom-right corner
  r = WaitForGeometry(window, {moved.x, moved.y, moved.width + 50, moved.height + 40});
  EXPECT_EQ(r, (ScreenRect{moved.x, moved.y, moved.width + 50, moved.height + 40}));

  const ScreenRect beforeLeft = r;
  session_->Drag(r.x + 1, r.y + r.height / 2, -30, 0);  // left edge
  r = WaitForGeometry(window, {beforeLeft.x - 30, beforeLeft.y, beforeLeft.width + 30, beforeLeft.height});
  EXPECT_EQ(r, (ScreenRect{beforeLeft.x - 30, beforeLeft.y, beforeLeft.width + 30, beforeLeft.height}));

  const ScreenRect normal = r;
  const auto [dx, dy] = TitleRowPoint(r, 300);
  session_->DoubleClick(dx, dy);
  r = WaitForGeometry(window, {0, 0, 1280, 800});
  EXPECT_EQ(r, (ScreenRect{0, 0, 1280, 800}));
  session_->DoubleClick(dx - normal.x, kFrameTop + 10);  // the title row of the maximised window
  EXPECT_EQ(WaitForGeometry(window, normal), normal);
}

TEST_P(SkinnedWindowDesktopTest, TheMinimiseButtonMinimisesAndActivationRestores) {
  if (!GetParam()) GTEST_SKIP() << "without a window manager nothing can minimise a window";
  const std::string window = Launch();
  ASSERT_FALSE(window.empty());
  const ScreenRect r = session_->Geometry(window);
  // The minimise button: client (R − 40, 0) to (R − 25, 15).
  const int clientRight = r.width - 2 * kFrameLeft;
  session_->Click(r.x + kFrameLeft + clientRight - 33, r.y + kFrameTop + 7);
  EXPECT_TRUE(session_->WaitFor([&] { return session_->Property(window, "WM_STATE").find("Iconic") != std::string::npos; }));
  session_->XDoTool("windowactivate " + window);
  EXPECT_TRUE(session_->WaitFor([&] { return session_->Property(window, "WM_STATE").find("Normal") != std::string::npos; }));
  EXPECT_EQ(session_->Geometry(window), r);
}

TEST_P(SkinnedWindowDesktopTest, OpensCentredAt450By500ThenReopensWhereItWasClosed) {
  std::string window = Launch();
  ASSERT_FALSE(window.empty());
  ScreenRect r = session_->Geometry(window);
  EXPECT_EQ(r, (ScreenRect{415, 150, 450, 500}));  // the first run: centred on the 1280 × 800 screen

  const auto [tx, ty] = TitleRowPoint(r, 150);
  session_->Drag(tx, ty, -200, -100);
  session_->WaitFor([&] { return session_->Geometry(window).x < r.x - 100; });
  const ScreenRect moved = session_->Geometry(window);
  session_->Drag(moved.x + moved.width - 2, moved.y + moved.height - 2, 120, 60);
  const ScreenRect closed{moved.x, moved.y, moved.width + 120, moved.height + 60};
  ASSERT_EQ(WaitForGeometry(window, closed), closed);
  session_->XDoTool("windowactivate --sync " + window);
  // The close button: client (R − 19, 0) to (R − 4, 15).
  const int clientRight = closed.width - 2 * kFrameLeft;
  session_->Click(closed.x + kFrameLeft + clientRight - 12, closed.y + kFrameTop + 7);
  EXPECT_TRUE(editor_->WaitForExit());  // the close button ends the program

  window = Launch();
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(WaitForGeometry(window, closed), closed);
}

// The waveform strip under a real pointer: a mark dragged to the right retimes its tag, and the
// host player gets the lyric back with the new tag when the window closes.
TEST_P(SkinnedWindowDesktopTest, DraggingAWaveformMarkRetimesTheTagTheHostGetsBack) {
  std::ofstream(editor_->Folder().Path("app/config.ini")) << "[General]\r\nShowWaveform=1\r\n";
  const std::string song = editor_->Folder().Path("gaps.mp3");
  std::filesystem::copy_file(std::string(ZV_TEST_SONG_DIR) + "/gaps.mp3", song);
  const std::string lyric = editor_->Folder().Write("gaps.lrc", "[00:00.50]one\r\n[00:04.00]two\r\n[00:08.00]three\r\n");
  const std::string window = editor_->Launch({song, lyric});
  ASSERT_FALSE(window.empty());
  for (int i = 0; i < 20; ++i) XSession::Pause();  // the song decoded: its 10 seconds fill the strip

  const ScreenRect r = session_->Geometry(window);
  const int stripWidth = r.width - 2 * kFrameLeft;  // the strip spans the client area under the slider
  const int markX = 400 * stripWidth / 1000;
  constexpr int kDragPixels = 45;
  session_->Drag(r.x + kFrameLeft + markX, r.y + kFrameTop + 115, kDragPixels, 0);
  session_->XDoTool("windowactivate --sync " + window);
  session_->Click(r.x + kFrameLeft + stripWidth - 12, r.y + kFrameTop + 7);  // the close button
  ASSERT_TRUE(editor_->WaitForExit());

  std::ifstream file(lyric);
  std::string lines[3];
  for (std::string& line : lines) std::getline(file, line);
  EXPECT_EQ(lines[0], "[00:00.50]one\r");
  EXPECT_EQ(lines[2], "[00:08.00]three\r");
  const int moved = TimeTagToCentiseconds(lines[1]);
  EXPECT_NEAR(moved, 400 + kDragPixels * 1000.0 / stripWidth, 2) << lines[1];
  EXPECT_EQ(lines[1].substr(10), "two\r");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, SkinnedWindowDesktopTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
}  // namespace zv::test
