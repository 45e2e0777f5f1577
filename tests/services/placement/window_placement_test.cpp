/*
 * Tests the window placement helpers. DefaultPlacement centres a first-run window, and
 * WritePlacement and ReadPlacement carry twelve Position keys through INI text.
 * RestoredShowCommand picks the show state from the stored placement and a restore option, and
 * BringOntoScreens moves a window that lies on no screen back to the primary one. FileReader
 * adapts GetPrivateProfileInt on the Position section to the IntReader form that the readers take.
 */
#include "services/placement/window_placement.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"
#include "platform/file/atomic_file.h"
#include "platform/profile/profile.h"

namespace zv {
namespace {

IntReader FileReader(const std::string& path) {
  return [path](const std::string& key, int fallback) { return GetPrivateProfileInt("Position", key, fallback, path); };
}

TEST(WindowPlacement, FirstRunIsCentredOnTheScreenAt450By500) {
  // Centring gives (1280 - 450) / 2 = 415 and (800 - 500) / 2 = 150. With 451 by 501, 414.5 and
  // 149.5 round down to 414 and 149, and adding the size gives 865 and 650.
  const WindowPlacement p = DefaultPlacement(WindowPlacement{}, 0, 0, 450, 500, 1280, 800);
  EXPECT_EQ(p.normal, (PlacementRect{415, 150, 865, 650}));
  // A rectangle that is not at the origin is taken as it is.
  EXPECT_EQ(DefaultPlacement(WindowPlacement{}, 10, 0, 450, 500, 1280, 800).normal, (PlacementRect{10, 0, 460, 500}));
  // Odd sizes round each side towards zero.
  EXPECT_EQ(DefaultPlacement(WindowPlacement{}, 0, 0, 451, 501, 1280, 800).normal, (PlacementRect{414, 149, 865, 650}));
}

TEST(WindowPlacement, TwelveKeysInTheirOrderRoundTripThroughTheIniFile) {
  test::TempFolder folder;
  const std::string path = folder.Path("config.ini");
  WindowPlacement p;
  p.flags = 2;
  p.showCmd = kShowMinimized;
  p.normal = {-20, 30, 700, 640};
  // The General section is kept, and the 4 passed in is written as ResOption.
  ASSERT_TRUE(WriteFileAtomically(path, WritePlacement("[General]\r\nAuthor=me\r\n", "Position", p, 4)));
  // Key order is ResOption, FrameLength 44, flags, show command, the four minimised/maximised
  // point keys at -1, then the normal rectangle as top, bottom, left, right.
  EXPECT_EQ(test::ReadFile(path),
            "[General]\r\nAuthor=me\r\n[Position]\r\nResOption=4\r\nFrameLength=44\r\nFrameFlags=2\r\n"
            "FrameShowCmd=2\r\nFramePtMinX=-1\r\nFramePtMinY=-1\r\nFramePtMaxX=-1\r\nFramePtMaxY=-1\r\n"
            "FrameNormalTop=30\r\nFrameNormalBottom=640\r\nFrameNormalLeft=-20\r\nFrameNormalRight=700\r\n");
  // Reading back gives the same placement, and ResOption comes back through ReadRestoreOption.
  EXPECT_EQ(ReadPlacement(FileReader(path), WindowPlacement{}), p);
  EXPECT_EQ(ReadRestoreOption(FileReader(path)), 4);
}

TEST(WindowPlacement, MissingKeysTakeTheDefaultsAndHandEditedOnesMoveTheWindow) {
  test::TempFolder folder;
  const std::string path = folder.Write("config.ini", "[Position]\r\nFrameNormalLeft=100\r\nFrameNormalTop=50\r\n");
  WindowPlacement defaults;
  defaults.normal = {415, 150, 865, 650};
  const WindowPlacement p = ReadPlacement(FileReader(path), defaults);
  // Only left and top come from the file; right and bottom keep the defaults.
  EXPECT_EQ(p.normal, (PlacementRect{100, 50, 865, 650}));
  EXPECT_EQ(p.showCmd, kShowNormal);
  // A missing file gives restore option 0.
  EXPECT_EQ(ReadRestoreOption(FileReader(folder.Path("missing.ini"))), 0);
}

TEST(WindowPlacement, RestoreOptionDecidesTheShowState) {
  WindowPlacement minimizedFromMaximized;
  minimizedFromMaximized.showCmd = kShowMinimized;
  minimizedFromMaximized.flags = kRestoreToMaximized;
  WindowPlacement minimizedFromNormal;
  minimizedFromNormal.showCmd = kShowMinimized;
  WindowPlacement maximized;
  maximized.showCmd = kShowMaximized;
  struct Case {
    WindowPlacement stored;
    int option, expected;
  } cases[] = {
      {minimizedFromMaximized, 0, kShowMaximized}, {minimizedFromNormal, 0, kShowNormal},
      {maximized, 0, kShowMaximized},              {minimizedFromNormal, 1, kShowMinimized},
      {maximized, 2, kShowNormal},                 {minimizedFromNormal, 3, kShowMaximized},
      {maximized, 4, kShowMinimized},              {minimizedFromMaximized, 9, kShowMaximized},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RestoredShowCommand(c.stored, c.option), c.expected) << c.stored.showCmd << "/" << c.option;
}

TEST(WindowPlacement, APlacementOffEveryScreenComesBackOntoThePrimaryOne) {
  const PlacementRect primary{0, 0, 1280, 800};
  const std::vector<PlacementRect> screens{primary, {1280, 0, 3200, 1080}};
  const PlacementRect onSecond{2000, 100, 2450, 600};
  // A window inside any screen is returned unchanged.
  EXPECT_EQ(BringOntoScreens(onSecond, screens, primary), onSecond);
  const PlacementRect partly{1200, 700, 1650, 1200};  // a corner still on screen
  // Overlapping a screen by only a corner is enough to keep the rectangle.
  EXPECT_EQ(BringOntoScreens(partly, screens, primary), partly);
  // The second monitor removed: the window is centred on the primary screen, its size kept.
  EXPECT_EQ(BringOntoScreens(onSecond, {primary}, primary), (PlacementRect{415, 150, 865, 650}));
  // A window wholly off the primary screen is centred on it, keeping its 450 by 500 size.
  EXPECT_EQ(BringOntoScreens({-900, -900, -450, -400}, {primary}, primary), (PlacementRect{415, 150, 865, 650}));
}

}  // namespace
}  // namespace zv
