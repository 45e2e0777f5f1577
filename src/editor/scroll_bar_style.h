#pragma once
// The style the editor's scroll bars are drawn in.
#include <QStyle>

namespace zv {

// The plain Windows style, which draws a scroll bar with flat fills and lines; null where Qt
// has no such style. The default style (Fusion) fills its bars with gradients, which Qt's raster
// painter shares out among the threads of its pool: every repaint of a bar then waits for
// threads on other processors, milliseconds when those are asleep, for a few hundred pixels.
// Made once and kept for the life of the program: a widget does not own a style set on it.
QStyle* ScrollBarStyle();

}  // namespace zv
