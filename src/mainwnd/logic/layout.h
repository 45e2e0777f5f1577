#pragma once
// Where the main window's controls go, as functions of the client size.
#include <vector>

#include "mainwnd/logic/rect.h"

namespace zv {

// The fixed layout applied once at set-up, for a client area `width` × `height`: the title row,
// toolbar holder, separator, transport row, status row and the first sizes of the metadata
// labels and edits (which the metadata band then places).
std::vector<ControlRect> RuntimeLayout(int width, int height);

// The four labels and four edits under the editor, and the upload button after them. Above
// 799 pixels of client width they stand on one row, otherwise on two.
struct MetadataBand {
  std::vector<ControlRect> fields;  // labels and edits, in placing order
  Rect uploadButton;
  int height = 0;                   // 22 for one row, 38 for two
};
MetadataBand LayoutMetadataBand(int width, int bottom);

// The editor and the preview pane: full width from below the transport row down to the band.
Rect EditorRect(int width, int bottom, int bandHeight);


// The toolbar: at the top-left of its holder (the row under the title), full width, its own
// height.
Rect ToolbarRect(int width, int toolbarHeight);

// The title row at the top of the client area, in place of the system caption.
constexpr int kTitleRowHeight = 23;

// The smallest size the window can be tracked to.
constexpr int kMinTrackWidth = 350;
constexpr int kMinTrackHeight = 400;

}  // namespace zv
