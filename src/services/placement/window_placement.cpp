/*
 * Converts a saved window placement to and from profile entries and chooses how a restored window
 * is shown. A table pairs each key with a pointer to a member of the placement or of its normal
 * rectangle. Reading, listing and writing therefore walk the same keys in the same order. Reading
 * fills each field from the reader, with the caller's value as fallback. Writing sets the restore
 * option first and then each field in the INI text.
 */
#include "services/placement/window_placement.h"

#include <cstdio>

#include "platform/profile/profile_text.h"

namespace zv {
namespace {

const char kRestoreOptionKey[] = "ResOption";

struct Field {
  const char* key;
  // Exactly one of member and side is set; FieldOf uses member when it is non-null, otherwise side
  // within the normal rectangle.
  int WindowPlacement::*member;
  int PlacementRect::*side;
};

// The keys of the placement, in their written order.
const Field kFields[] = {
    {"FrameLength", &WindowPlacement::length, nullptr},
    {"FrameFlags", &WindowPlacement::flags, nullptr},
    {"FrameShowCmd", &WindowPlacement::showCmd, nullptr},
    {"FramePtMinX", &WindowPlacement::minX, nullptr},
    {"FramePtMinY", &WindowPlacement::minY, nullptr},
    {"FramePtMaxX", &WindowPlacement::maxX, nullptr},
    {"FramePtMaxY", &WindowPlacement::maxY, nullptr},
    {"FrameNormalTop", nullptr, &PlacementRect::top},
    {"FrameNormalBottom", nullptr, &PlacementRect::bottom},
    {"FrameNormalLeft", nullptr, &PlacementRect::left},
    {"FrameNormalRight", nullptr, &PlacementRect::right},
};

int& FieldOf(WindowPlacement& p, const Field& f) { return f.member ? p.*f.member : p.normal.*f.side; }

}  // namespace

WindowPlacement DefaultPlacement(WindowPlacement current, int x, int y, int width, int height, int screenWidth,
                                 int screenHeight) {
  // Example: x 0, y 0, width 800, height 600 on a 1920 by 1080 screen centre the rectangle,
  // spanning 560..1360 across and 240..840 down; any other origin keeps x, y and the size.
  current.normal = {x, y, x + width, y + height};
  if (x == 0 && y == 0) {
    current.normal = {(screenWidth - width) / 2, (screenHeight - height) / 2, (screenWidth + width) / 2,
                      (screenHeight + height) / 2};
  }
  return current;
}

std::vector<std::pair<std::string, int>> PlacementEntries(const WindowPlacement& placement, int restoreOption) {
  std::vector<std::pair<std::string, int>> entries{{kRestoreOptionKey, restoreOption}};
  // FieldOf takes a non-const reference, so the values are read through a copy.
  WindowPlacement copy = placement;
  for (const Field& f : kFields) entries.emplace_back(f.key, FieldOf(copy, f));
  return entries;
}

WindowPlacement ReadPlacement(const IntReader& readInt, const WindowPlacement& defaults) {
  WindowPlacement stored = defaults;
  // Each field's value from defaults is passed as the reader's default, so a missing key leaves
  // that field unchanged.
  for (const Field& f : kFields) FieldOf(stored, f) = readInt(f.key, FieldOf(stored, f));
  return stored;
}

int ReadRestoreOption(const IntReader& readInt) { return readInt(kRestoreOptionKey, 0); }

std::string WritePlacement(std::string iniText, const std::string& section, const WindowPlacement& placement,
                           int restoreOption) {
  for (const auto& [key, value] : PlacementEntries(placement, restoreOption))
    iniText = SetProfileValue(iniText, section, key, std::to_string(value));
  return iniText;
}

int RestoredShowCommand(const WindowPlacement& stored, int restoreOption) {
  switch (restoreOption) {
    case 1: return stored.showCmd;
    case 2: return kShowNormal;
    case 3: return kShowMaximized;
    case 4: return kShowMinimized;
    default:
      // Any option outside 1..4, including the 0 read when the key is missing, gives the stored
      // command, except that a stored kShowMinimized gives the stored flags plus one.
      return stored.showCmd == kShowMinimized ? stored.flags + 1 : stored.showCmd;
  }
}

PlacementRect BringOntoScreens(const PlacementRect& normal, const std::vector<PlacementRect>& screens,
                               const PlacementRect& primary) {
  for (const PlacementRect& s : screens) {
    // The overlap test is strict, so a rectangle that only touches a screen's edge does not count;
    // the first screen it overlaps returns it unchanged.
    if (normal.left < s.right && s.left < normal.right && normal.top < s.bottom && s.top < normal.bottom) return normal;
  }
  const int w = normal.Width();
  const int h = normal.Height();
  // Otherwise the same size is centred on the primary screen; with an empty screen list this
  // always happens.
  const int left = primary.left + (primary.Width() - w) / 2;
  const int top = primary.top + (primary.Height() - h) / 2;
  return {left, top, left + w, top + h};
}

}  // namespace zv
