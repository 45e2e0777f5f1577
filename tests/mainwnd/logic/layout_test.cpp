/*
 * Tests the pure layout functions against fixed rectangles. RuntimeLayout places controls tied to
 * the client's right and bottom edges, LayoutMetadataBand places the tag fields and the upload
 * button, EditorRect gives the space left above the band, and ToolbarRect places the toolbar. ById
 * turns the returned list into a map, so each control can be checked by its id.
 */
#include "mainwnd/logic/layout.h"

#include <gtest/gtest.h>

#include <map>

#include "mainwnd/logic/control_ids.h"

namespace zv {
namespace {

// A later duplicate id overwrites an earlier one, and a missing id reads back as a default Rect
// through operator[].
std::map<int, Rect> ById(const std::vector<ControlRect>& controls) {
  std::map<int, Rect> byId;
  for (const auto& c : controls) byId[c.id] = c.rect;
  return byId;
}

TEST(RuntimeLayout, RightAndBottomAnchoredControlsFollowTheClientSize) {
  auto at = ById(RuntimeLayout(600, 450));
  // At a width of 600 the close box ends at 596, four pixels in from the right edge, and the
  // bottom line fills rows 443 to 450.
  EXPECT_EQ(at[IDC_CLOSE], (Rect{581, 0, 596, 15}));
  EXPECT_EQ(at[IDC_MINIMIZE], (Rect{560, 0, 575, 15}));
  EXPECT_EQ(at[IDC_TIME_DISPLAY], (Rect{529, 56, 600, 68}));
  EXPECT_EQ(at[IDC_VOLUME_SLIDER], (Rect{477, 59, 525, 69}));
  EXPECT_EQ(at[IDC_POSITION_SLIDER], (Rect{10, 59, 460, 69}));
  EXPECT_EQ(at[IDC_SOUND_ON], at[IDC_SOUND_OFF]);
  EXPECT_EQ(at[IDC_POSITION_LABEL], (Rect{71, 428, 151, 443}));
  EXPECT_EQ(at[IDC_STATUS_BOTTOM_LINE], (Rect{0, 443, 600, 450}));
}

// Above 799 pixels the four label and field pairs share one row, starting 170 pixels apart, and
// the band is 22 high, with the upload button after the last field.
TEST(MetadataBand, OneRowAbove799Pixels) {
  const MetadataBand band = LayoutMetadataBand(800, 500);
  EXPECT_EQ(band.height, 22);
  auto at = ById(band.fields);
  EXPECT_EQ(at[IDC_LABEL_ARTIST], (Rect{7, 458, 31, 472}));
  EXPECT_EQ(at[IDC_EDIT_ARTIST], (Rect{37, 456, 165, 473}));
  EXPECT_EQ(at[IDC_LABEL_TITLE].left, 177);
  EXPECT_EQ(at[IDC_EDIT_TITLE].left, 207);
  EXPECT_EQ(at[IDC_LABEL_ALBUM].left, 347);
  EXPECT_EQ(at[IDC_EDIT_ALBUM].left, 377);
  EXPECT_EQ(at[IDC_LABEL_EDITOR].left, 517);
  EXPECT_EQ(at[IDC_EDIT_EDITOR], (Rect{547, 456, 675, 473}));
  EXPECT_EQ(band.uploadButton, (Rect{687, 453, 768, 473}));
  // The editor spans 75 down to 474 minus the band height: 474 - 22 = 452 here, and 474 - 38 = 436
  // in the two-row case.
  EXPECT_EQ(EditorRect(800, 500, band.height), (Rect{0, 75, 800, 452}));
}

TEST(MetadataBand, TwoRowsAt799PixelsAndBelow) {
  // At 799 pixels and below, album and editor wrap under artist and title, and the band grows to
  // 38.
  const MetadataBand band = LayoutMetadataBand(799, 500);
  EXPECT_EQ(band.height, 38);
  auto at = ById(band.fields);
  EXPECT_EQ(at[IDC_LABEL_ARTIST], (Rect{7, 440, 31, 454}));
  EXPECT_EQ(at[IDC_EDIT_ARTIST].top, 438);
  EXPECT_EQ(at[IDC_LABEL_TITLE], (Rect{177, 440, 201, 454}));
  EXPECT_EQ(at[IDC_EDIT_TITLE], (Rect{207, 438, 335, 455}));
  EXPECT_EQ(at[IDC_LABEL_ALBUM], (Rect{7, 458, 31, 472}));
  EXPECT_EQ(at[IDC_EDIT_ALBUM], (Rect{37, 456, 165, 473}));
  EXPECT_EQ(at[IDC_LABEL_EDITOR], (Rect{177, 458, 201, 472}));
  EXPECT_EQ(at[IDC_EDIT_EDITOR], (Rect{207, 456, 335, 473}));
  EXPECT_EQ(band.uploadButton, (Rect{347, 453, 428, 473}));
  EXPECT_EQ(EditorRect(799, 500, band.height), (Rect{0, 75, 799, 436}));
}

TEST(MetadataBand, UploadButtonNeverOverlapsTheFields) {
  for (int width : {350, 799, 800, 1280}) {
    const MetadataBand band = LayoutMetadataBand(width, 500);
    for (const auto& field : band.fields) {
      // A field is clear of the button when it ends left of the button or above it.
      const bool apart = field.rect.right <= band.uploadButton.left || field.rect.bottom <= band.uploadButton.top;
      EXPECT_TRUE(apart) << "width " << width << " field " << field.id;
    }
  }
}

TEST(ToolbarRect, HolderCornerFullWidthOwnHeight) {
  // The toolbar spans the full width from y 23, and its height of 27 puts its bottom at 50.
  EXPECT_EQ(ToolbarRect(640, 27), (Rect{0, 23, 640, 50}));
}

}  // namespace
}  // namespace zv
