/*
 * Tests the skin button logic kept apart from painting. Draw modes are clamped to a known range;
 * SkinButtonState tracks hover and a held press, each call returning whether a repaint or a click
 * follows; ChooseSkinLook picks the look and text effects from the button state and which bitmaps
 * exist, falling back when one is missing; PlanTiles repeats a bitmap over an area.
 */
#include "ui/geometry/skin_button_model.h"

#include <gtest/gtest.h>

#include "ui/geometry/tile_plan.h"

namespace zv {
namespace {

TEST(SkinButtonModel, DrawingModesAreClamped) {
  // Values below 0 become 0 and values above 2 become 2.
  EXPECT_EQ(NormalizedDrawMode(-3), 0);
  EXPECT_EQ(NormalizedDrawMode(1), 1);
  EXPECT_EQ(NormalizedDrawMode(7), 2);
}

TEST(SkinButtonModel, HeldPressFollowsTheCursorAndClicksOnlyOnTheButton) {
  SkinButtonState s;
  // Enter and Move report true only when the state changes, so a second Enter asks for no repaint.
  EXPECT_TRUE(s.Enter());
  EXPECT_FALSE(s.Enter());  // one repaint per crossing
  EXPECT_TRUE(s.Press());
  EXPECT_FALSE(s.Hover());
  // While held, leaving the button drops the pushed look and coming back restores it; repeating
  // the same move changes nothing.
  EXPECT_TRUE(s.Move(false));
  EXPECT_FALSE(s.Pushed());
  EXPECT_FALSE(s.Move(false));
  EXPECT_TRUE(s.Move(true));
  EXPECT_TRUE(s.Pushed());
  EXPECT_FALSE(s.Release(false));  // released off the button: no click
  EXPECT_FALSE(s.Pushed());
  EXPECT_TRUE(s.Move(true));       // not held: the move over it starts the hover
  EXPECT_TRUE(s.Hover());
  s.Press();
  // A release counts as a click only after a press and only over the button; the press is cleared
  // either way.
  EXPECT_TRUE(s.Release(true));
  EXPECT_FALSE(s.Release(true));   // a release without a press
}

TEST(SkinButtonModel, LookChoiceAndItsFallbacks) {
  // Pushed or checked gives the down look with shifted text; disabled beats both and embosses the
  // text. A missing hover bitmap falls back to focus, then normal; with no bitmaps, or none for
  // the chosen state, the plain button face is drawn.
  const SkinButtonBitmaps all{true, true, true, true, true};
  const SkinButtonBitmaps normalOnly{true, false, false, false, false};
  struct Case {
    SkinButtonBitmaps bitmaps;
    bool enabled, pushed, checked, hover, focus;
    SkinLook look;
    bool shifted, embossed;
  } cases[] = {
      {all, true, false, false, false, false, SkinLook::kNormal, false, false},
      {all, true, false, false, true, true, SkinLook::kHover, false, false},
      {all, true, false, false, false, true, SkinLook::kFocus, false, false},
      {all, true, true, false, true, false, SkinLook::kDown, true, false},
      {all, true, false, true, false, false, SkinLook::kDown, true, false},
      {all, false, true, false, true, false, SkinLook::kDisabled, false, true},
      {normalOnly, true, false, false, true, true, SkinLook::kNormal, false, false},   // hover → focus → normal
      {normalOnly, true, true, false, false, false, SkinLook::kButtonFace, true, false},
      {SkinButtonBitmaps{}, true, false, false, true, false, SkinLook::kButtonFace, false, false},
      {normalOnly, false, false, true, false, false, SkinLook::kButtonFace, true, true},
  };
  for (const Case& c : cases) {
    const SkinButtonPaint p = ChooseSkinLook(c.bitmaps, c.enabled, c.pushed, c.checked, c.hover, c.focus);
    // The pointer difference prints the index of the failing case.
    EXPECT_EQ(p.look, c.look) << &c - cases;
    EXPECT_EQ(p.textShifted, c.shifted) << &c - cases;
    EXPECT_EQ(p.textEmbossed, c.embossed) << &c - cases;
  }
}

TEST(TilePlan, WholeCopiesFromTheTopLeftTheLastRowAndColumnCut) {
  const std::vector<DibBlit> blits = PlanTiles(30, 8, 100, 10);
  // A 30 × 8 tile over 100 × 10 gives columns at 0, 30, 60 and 90, the last 10 wide, and rows at 0
  // and 8, the last 2 high; blits run row by row, so [3] ends the first row and [7] the second.
  ASSERT_EQ(blits.size(), 8u);  // 4 columns × 2 rows
  EXPECT_EQ(blits[3].dest, PixelRect::FromSize(90, 0, 10, 8));
  EXPECT_EQ(blits[3].source, PixelRect::FromSize(0, 0, 10, 8));
  EXPECT_EQ(blits[7].dest, PixelRect::FromSize(90, 8, 10, 2));
  EXPECT_TRUE(PlanTiles(0, 0, 100, 10).empty());  // no bitmap yet: nothing, no division by zero
}

}  // namespace
}  // namespace zv
