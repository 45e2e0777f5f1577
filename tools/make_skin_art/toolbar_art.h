#pragma once
// "Toolbar22.bmp": one 22 × 20 image per toolbar button, in the order of the buttons, on
// magenta RGB(255, 0, 255), which the toolbar leaves out.
#include <QImage>

namespace skin {

constexpr int kToolbarCellWidth = 22;
constexpr int kToolbarCellHeight = 20;

QImage ToolbarStrip();

}  // namespace skin
