#pragma once
// The drawn frame of a window without a system frame: where its top strip and borders go, where
// the edges and corners that resize it lie, and how a drag of one of them changes its geometry.
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

// The frame around the client area: a strip at the top and thin borders on the other sides.
constexpr int kFrameTop = 6;
constexpr int kFrameSide = 2;  // left, right and bottom
// The piece of the left and right strip bitmaps copied unscaled at each end of the top strip.
constexpr int kFrameStripEnd = 10;

// Edges of a window, as flags: what a sizing drag moves.
enum SizingEdge : int {
  kEdgeNone = 0,
  kEdgeLeft = 1,
  kEdgeTop = 2,
  kEdgeRight = 4,
  kEdgeBottom = 8,
};

// One line of the border, from (x1, y1) to (x2, y2), the end point not drawn.
struct FrameLine {
  int x1, y1, x2, y2;
  bool inner;  // drawn with the inner (white) pen, else the outer pen
};

// How the frame of a window `width` × `height` is painted: the ends of the top strip are copied
// from the left and right bitmaps, the middle bitmap is stretched between them; then the borders
// in two passes, inner pen first, three lines each (right, bottom, left side, below the strip).
struct FramePaint {
  PixelRect stripLeft;
  PixelRect stripMiddle;
  PixelRect stripRight;
  std::vector<FrameLine> lines;
};
FramePaint PlanFramePaint(int width, int height);

// A place where a press starts a sizing drag of `edges`.
struct SizingGrip {
  int edges;
  PixelRect rect;
};
// The four sides and four corners of a window `width` × `height`, `thickness` pixels deep, the
// corners `corner` pixels long on each side.
std::vector<SizingGrip> PlanSizingGrips(int width, int height, int thickness, int corner);

// The geometry after dragging `edges` of `start` by (dx, dy), no smaller than
// `minWidth` × `minHeight` (the dragged edge stops; the opposite one stays put).
PixelRect ResizeByEdges(const PixelRect& start, int edges, int dx, int dy, int minWidth, int minHeight);

// Which edges a change of geometry from `before` to `after` dragged, on each axis whose size
// changed: the left (top) edge when it alone moved, else the right (bottom) edge, so a maximise,
// a restore or a size set by the program counts as a drag of the far edges.
int SizingEdgesOf(const PixelRect& before, const PixelRect& after);

}  // namespace zv
