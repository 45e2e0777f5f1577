/*
 * Implements the button's mouse state machine and chooses its look. Each SkinButtonState call
 * updates the hover, held and pushed flags and reports whether the look changed. ChooseSkinLook
 * then maps those flags and the available bitmaps to one look, falling back to the plain button
 * face when a needed bitmap is missing.
 */
#include "ui/geometry/skin_button_model.h"

namespace zv {

// −5 gives 0, 1 stays 1, and 7 gives 2.
int NormalizedDrawMode(int mode) { return mode < 0 ? 0 : mode > 1 ? 2 : mode; }

bool SkinButtonState::Enter() {
  if (hover_) return false;
  hover_ = true;
  return true;
}

bool SkinButtonState::Leave() {
  if (!hover_) return false;
  hover_ = false;
  return true;
}

bool SkinButtonState::Press() {
  // Pressing ends the hover tracking; the pushed look takes over.
  hover_ = false;
  held_ = true;
  // A second press while already pushed, as from a double click, changes nothing visible.
  const bool changed = !pushed_;
  pushed_ = true;
  return changed;
}

bool SkinButtonState::Move(bool overButton) {
  if (held_) {
    // While the button is held, leaving it drops the pushed look and coming back restores it;
    // hover is not touched.
    if (pushed_ == overButton) return false;
    pushed_ = overButton;
    return true;
  }
  return overButton ? Enter() : false;
}

bool SkinButtonState::Release(bool overButton) {
  const bool click = held_ && overButton;
  held_ = false;
  pushed_ = false;
  return click;
}

SkinButtonPaint ChooseSkinLook(const SkinButtonBitmaps& bitmaps, bool enabled, bool pushed, bool checked, bool hover,
                               bool focus) {
  SkinButtonPaint paint;
  if (!enabled) {
    paint.look = bitmaps.disabled ? SkinLook::kDisabled : SkinLook::kButtonFace;
    paint.textShifted = checked;
    paint.textEmbossed = true;
  } else if (pushed || checked) {
    paint.look = bitmaps.down ? SkinLook::kDown : SkinLook::kButtonFace;
    paint.textShifted = true;
  } else if (!bitmaps.normal) {
    paint.look = SkinLook::kButtonFace;
  } else if (hover && bitmaps.hover) {
    paint.look = SkinLook::kHover;
  } else if (focus && bitmaps.focus) {
    paint.look = SkinLook::kFocus;
  } else {
    paint.look = SkinLook::kNormal;
  }
  return paint;
}

}  // namespace zv
