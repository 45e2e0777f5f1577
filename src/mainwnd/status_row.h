#pragma once
// The status row under the metadata band, where small labels of the main window sit.
class QWidget;

namespace zv {

// Puts `label` (a child of the window) into the status row, `width` pixels wide and ending
// `fromRight` pixels before the row's right end.
void PlaceInStatusRow(QWidget& label, int fromRight, int width);

}  // namespace zv
