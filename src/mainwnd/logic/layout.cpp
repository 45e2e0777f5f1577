/*
 * Places the main window's child controls by client size. Controls tied to the right or bottom
 * edge are written as offsets from R and B, so they move with that edge. The metadata band
 * switches between one and two rows by width, and the editor fills the space the band leaves.
 * EditorRect needs the height that LayoutMetadataBand returns, so the band is laid out first.
 */
#include "mainwnd/logic/layout.h"

#include "mainwnd/logic/control_ids.h"

namespace zv {
namespace {

constexpr int kLabelWidth = 24;
constexpr int kLabelHeight = 14;
constexpr int kEditWidth = 128;
constexpr int kEditHeight = 17;
// These leave 6 pixels after each 24-pixel label and 12 after each 128-pixel edit.
constexpr int kLabelToEdit = 30;    // from a label's x to its edit's x
constexpr int kEditToNext = 140;    // from an edit's x to the next label's (or the upload button's) x
constexpr int kUploadWidth = 81;
constexpr int kEditorTop = 75;
constexpr int kStatusRowHeight = 26;

}  // namespace

std::vector<ControlRect> RuntimeLayout(int R, int B) {
  return {
      {IDC_TITLE_LEFT, {0, 0, 107, 23}},
      {IDC_TITLE_MIDDLE, {107, 0, R - 89, 23}},
      {IDC_TITLE_BITMAP, {R - 89, 0, R - 19, 23}},
      {IDC_CLOSE, {R - 19, 0, R - 4, 15}},
      {IDC_MINIMIZE, {R - 40, 0, R - 25, 15}},
      {IDC_TITLE_UNDER_CLOSE, {R - 19, 15, R - 4, 23}},
      {IDC_TITLE_RIGHT_EDGE, {R - 4, 0, R, 23}},
      {IDC_TOOLBAR_HOLDER, {0, 23, R, 53}},
      {IDC_SEPARATOR, {0, 50, R, 52}},
      {IDC_TIME_DISPLAY, {R - 71, 56, R, 68}},
      {IDC_VOLUME_SLIDER, {R - 123, 59, R - 75, 69}},
      {IDC_SOUND_ON, {R - 137, 58, R - 125, 68}},
      {IDC_SOUND_OFF, {R - 137, 58, R - 125, 68}},
      {IDC_POSITION_SLIDER, {10, 59, R - 140, 69}},
      {IDC_STATUS_BOTTOM_LINE, {0, B - 7, R, B}},
      {IDC_STATUS_UPPER_LINE, {0, B - 26, R, B - 22}},
      {IDC_STATUS_LEFT, {0, B - 22, 69, B - 7}},
      {IDC_STATUS_RIGHT, {242, B - 22, 322, B - 7}},
      {IDC_STATUS_RIGHT_BORDER, {R - 4, B - 22, R, B - 7}},
      {IDC_POSITION_LABEL, {71, B - 22, 151, B - 7}},
      {IDC_SECOND_LABEL, {324, B - 22, 404, B - 7}},
      {IDC_LABEL_ARTIST, {0, 0, kLabelWidth, kLabelHeight}},
      {IDC_LABEL_TITLE, {0, 0, kLabelWidth, kLabelHeight}},
      {IDC_LABEL_ALBUM, {0, 0, kLabelWidth, kLabelHeight}},
      {IDC_LABEL_EDITOR, {0, 0, kLabelWidth, kLabelHeight}},
      {IDC_EDIT_ARTIST, {0, 0, kEditWidth, kEditHeight}},
      {IDC_EDIT_TITLE, {0, 0, kEditWidth, kEditHeight}},
      {IDC_EDIT_ALBUM, {0, 0, kEditWidth, kEditHeight}},
      {IDC_EDIT_EDITOR, {0, 0, kEditWidth, kEditHeight}},
  };
}

MetadataBand LayoutMetadataBand(int width, int B) {
  struct Pair {
    int label;
    int edit;
  };
  const Pair pairs[] = {{IDC_LABEL_ARTIST, IDC_EDIT_ARTIST},
                        {IDC_LABEL_TITLE, IDC_EDIT_TITLE},
                        {IDC_LABEL_ALBUM, IDC_EDIT_ALBUM},
                        {IDC_LABEL_EDITOR, IDC_EDIT_EDITOR}};
  // Example: width 800 gives one row of four pairs, 22 high, labels 42 above the bottom; width 799
  // gives two rows of two, 38 high, starting 60 above.
  const bool oneRow = width > 799;
  const int pairsPerRow = oneRow ? 4 : 2;

  MetadataBand band;
  band.height = oneRow ? 22 : 38;
  int x = 7;
  int labelTop = oneRow ? B - 42 : B - 60;
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && i % pairsPerRow == 0) {  // the second row starts at the left again
      x = 7;
      labelTop += 18;
    }
    band.fields.push_back({pairs[i].label, {x, labelTop, x + kLabelWidth, labelTop + kLabelHeight}});
    x += kLabelToEdit;
    // Each edit starts 2 pixels above its label's top and ends 1 below the label's bottom (17
    // against 14 pixels high).
    band.fields.push_back({pairs[i].edit, {x, labelTop - 2, x + kEditWidth, labelTop - 2 + kEditHeight}});
    // The last edit gets no step, so x stays at its left edge: 547 on one row, giving a button
    // from 687 to 768, or 207 on two rows, giving 347 to 428.
    if (i < 3) x += kEditToNext;
  }
  band.uploadButton = {x + kEditToNext, B - 47, x + kEditToNext + kUploadWidth, B - 27};
  return band;
}

Rect EditorRect(int width, int B, int bandHeight) {
  // The editor stops above the band and the 26-pixel status row; for example, bottom 600 with a
  // one-row band ends it at 600 - (22 + 26) = 552.
  return {0, kEditorTop, width, B - (bandHeight + kStatusRowHeight)};
}

Rect ToolbarRect(int width, int toolbarHeight) { return {0, 23, width, 23 + toolbarHeight}; }

}  // namespace zv
