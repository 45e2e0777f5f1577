#pragma once
// The logic of a bitmap button: its drawing mode, the state of the mouse over it and which of
// its looks it shows.

namespace zv {

// Drawing modes: 0 the bitmap's top left at its own size, 1 stretched, 2 tiled. A negative mode
// is 0, one above 1 is 2.
int NormalizedDrawMode(int mode);

// What the mouse does to a button: hover through leave tracking, and a press that is held, with
// the pushed look following the cursor on and off the button.
class SkinButtonState {
 public:
  // Each returns true when the look changes (the button is repainted).
  bool Enter();
  bool Leave();
  bool Press();  // also a double click: it counts as a second press
  bool Move(bool overButton);
  // Ends a press; true when it was on the button, which then sends its click.
  bool Release(bool overButton);

  bool Hover() const { return hover_; }
  bool Held() const { return held_; }
  bool Pushed() const { return pushed_; }

 private:
  bool hover_ = false;
  bool held_ = false;
  bool pushed_ = false;
};

// The looks a button has bitmaps for.
struct SkinButtonBitmaps {
  bool normal = false, down = false, hover = false, disabled = false, focus = false;
};

enum class SkinLook { kButtonFace, kNormal, kDown, kHover, kDisabled, kFocus };

struct SkinButtonPaint {
  SkinLook look = SkinLook::kButtonFace;
  bool textShifted = false;   // the text moves by (1, 1), as pressed
  bool textEmbossed = false;  // disabled: highlight copy at (1, 1), grey text over it
};

// What a button shows: disabled first, then pressed or checked, then hover, focus, normal.
SkinButtonPaint ChooseSkinLook(const SkinButtonBitmaps& bitmaps, bool enabled, bool pushed, bool checked, bool hover,
                               bool focus);

}  // namespace zv
