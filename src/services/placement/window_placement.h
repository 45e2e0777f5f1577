#pragma once
// A window's placement as it is stored in section "Position" of config.ini: its show state, the
// minimised and maximised positions and its normal rectangle, one integer per key; and how a
// stored placement is brought back at start.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kRestoreToMaximized = 2;  // flag: a minimised window comes back maximised

struct PlacementRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PlacementRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

struct WindowPlacement {
  int length = 44;
  int flags = 0;
  int showCmd = kShowNormal;
  int minX = -1, minY = -1;
  int maxX = -1, maxY = -1;
  PlacementRect normal;
  bool operator==(const WindowPlacement& o) const {
    return length == o.length && flags == o.flags && showCmd == o.showCmd && minX == o.minX && minY == o.minY &&
           maxX == o.maxX && maxY == o.maxY && normal == o.normal;
  }
};

// The placement of the first run: `current` with the normal rectangle (x, y, width, height);
// at x = y = 0 it is centred on a screen of `screenWidth` × `screenHeight`.
WindowPlacement DefaultPlacement(WindowPlacement current, int x, int y, int width, int height, int screenWidth,
                                 int screenHeight);

// The keys of the section with their values, in the order in which they are written:
// "ResOption" with `restoreOption`, then the eleven keys of the placement.
std::vector<std::pair<std::string, int>> PlacementEntries(const WindowPlacement& placement, int restoreOption);

// Reads one integer key of the section: the value, or `fallback` when the key is missing.
using IntReader = std::function<int(const std::string& key, int fallback)>;
// Reads the placement; each key that is missing takes its value from `defaults`.
WindowPlacement ReadPlacement(const IntReader& readInt, const WindowPlacement& defaults);
// "ResOption", 0 when missing.
int ReadRestoreOption(const IntReader& readInt);
// The INI text with the section's twelve keys set from the placement and the option.
std::string WritePlacement(std::string iniText, const std::string& section, const WindowPlacement& placement,
                           int restoreOption);

// The show state to open with: option 1 keeps the stored one, 2 normal, 3 maximised, 4 minimised;
// any other option brings a minimised window back as it was before (maximised when it was
// minimised from the maximised state, else normal) and keeps other states.
int RestoredShowCommand(const WindowPlacement& stored, int restoreOption);

// The normal rectangle moved onto the screens: unchanged when it overlaps any of `screens`,
// else centred on `primary` (the window must never open where it cannot be seen).
PlacementRect BringOntoScreens(const PlacementRect& normal, const std::vector<PlacementRect>& screens,
                               const PlacementRect& primary);

}  // namespace zv
