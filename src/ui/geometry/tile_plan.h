#pragma once
// Tiling a bitmap over a rectangle: whole copies from the top left, in rows and columns, the last
// row and column cut off by the rectangle's edge.
#include <vector>

#include "ui/geometry/dib_draw_plan.h"

namespace zv {

// The copies that tile an image of imageWidth × imageHeight over a width × height area at the
// origin. An empty image or area gives none.
std::vector<DibBlit> PlanTiles(int imageWidth, int imageHeight, int width, int height);

}  // namespace zv
