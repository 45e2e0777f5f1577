#include "ui/geometry/anchors.h"

#include <gtest/gtest.h>

#include "ui/geometry/window_frame.h"

namespace zv {
namespace {

// Three controls of the main window's table in a 446-pixel-wide client: the editor (stretches
// right and down), the close button (moves right), the bottom status line (stretches right,
// moves down), the position label (moves down).
AnchorSet MainWindowSample() {
  AnchorSet set;
  set.Add(1003, 0, 1, 0, 1, 1, {0, 75, 446, 400});
  set.Add(1001, 2, 2, 0, 0, 1, {427, 0, 442, 15});
  set.Add(1026, 0, 1, 2, 2, 1, {0, 485, 446, 492});
  set.Add(1031, 0, 0, 2, 2, 1, {71, 470, 151, 485});
  return set;
}

PixelRect After(const std::vector<AnchorMove>& moves, int id, const PixelRect& unchanged) {
  for (const AnchorMove& m : moves)
    if (m.id == id) return m.rect;
  return unchanged;
}

TEST(Anchors, EachDraggedEdgeAppliesItsOwnRules) {
  struct Case {
    const char* name;
    int edges, dx, dy;
    PixelRect editor, close, statusLine, label;
  } cases[] = {
      {"right", kEdgeRight, 30, 0, {0, 75, 476, 400}, {457, 0, 472, 15}, {0, 485, 476, 492}, {71, 470, 151, 485}},
      {"bottom", kEdgeBottom, 0, 20, {0, 75, 446, 420}, {427, 0, 442, 15}, {0, 505, 446, 512}, {71, 490, 151, 505}},
      // The left-drag rule of the stretching controls is "stay": only the moving ones follow.
      {"left", kEdgeLeft, 30, 0, {0, 75, 446, 400}, {457, 0, 472, 15}, {0, 485, 446, 492}, {71, 470, 151, 485}},
      {"top", kEdgeTop, 0, 20, {0, 75, 446, 400}, {427, 0, 442, 15}, {0, 505, 446, 512}, {71, 490, 151, 505}},
      // A maximise counts as a drag of the right and bottom edges.
      {"maximise", kEdgeRight | kEdgeBottom, 834, 300, {0, 75, 1280, 700}, {1261, 0, 1276, 15}, {0, 785, 1280, 792},
       {71, 770, 151, 785}},
      {"shrink", kEdgeRight | kEdgeBottom, -46, -50, {0, 75, 400, 350}, {381, 0, 396, 15}, {0, 435, 400, 442},
       {71, 420, 151, 435}},
  };
  for (const Case& c : cases) {
    AnchorSet set = MainWindowSample();
    const std::vector<AnchorMove> moves = set.Resize(c.dx, c.dy, c.edges);
    EXPECT_EQ(After(moves, 1003, {0, 75, 446, 400}), c.editor) << c.name;
    EXPECT_EQ(After(moves, 1001, {427, 0, 442, 15}), c.close) << c.name;
    EXPECT_EQ(After(moves, 1026, {0, 485, 446, 492}), c.statusLine) << c.name;
    EXPECT_EQ(After(moves, 1031, {71, 470, 151, 485}), c.label) << c.name;
  }
}

TEST(Anchors, UnchangedControlsIssueNoMoveAndRecordsFollowEachResize) {
  AnchorSet set = MainWindowSample();
  const std::vector<AnchorMove> moves = set.Resize(10, 0, kEdgeRight);
  ASSERT_EQ(moves.size(), 3u);  // the position label stays where it is
  EXPECT_EQ(moves[0].id, 1003);
  EXPECT_EQ(moves[1].id, 1001);
  EXPECT_EQ(moves[2].id, 1026);
  set.Resize(5, 0, kEdgeRight);
  EXPECT_EQ(set.Records()[1].rect, (PixelRect{442, 0, 457, 15}));  // 427 + 10 + 5
  EXPECT_TRUE(set.Resize(0, 0, kEdgeNone).empty());
}

TEST(Anchors, AnIdAnchoredAgainReplacesItsRecordInPlaceAndFlagsAreKept) {
  AnchorSet set = MainWindowSample();
  set.Add(1001, 0, 0, 0, 0, 3, {1, 2, 3, 4});
  ASSERT_EQ(set.Records().size(), 4u);
  EXPECT_EQ(set.Records()[1].id, 1001);
  EXPECT_EQ(set.Records()[1].rules, kAnchorNoErase | kAnchorRepaint);
  EXPECT_EQ(set.Records()[0].rules, PackAnchorRules(0, 1, 0, 1) | kAnchorNoErase);
}

}  // namespace
}  // namespace zv
