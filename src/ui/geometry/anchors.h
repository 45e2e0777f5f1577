#pragma once
// Anchors of a resizable window's child controls: how each control follows a change of the
// window's size, by the edge that was dragged. Each control has a rule per dragged edge:
// stay, stretch (its far edge follows) or move (both edges follow).
#include <vector>

#include "ui/geometry/pixel_types.h"

namespace zv {

enum AnchorRule : int { kAnchorStay = 0, kAnchorStretch = 1, kAnchorMove = 2 };

// Bits 0–3 the rule for a drag of the left edge, 4–7 the right edge, 8–11 the top edge,
// 12–15 the bottom edge; bit 16 leaves the control out of the background erase, bit 17
// repaints it when it moves.
constexpr int PackAnchorRules(int leftDrag, int rightDrag, int topDrag, int bottomDrag) {
  return (leftDrag & 0xF) | (rightDrag & 0xF) << 4 | (topDrag & 0xF) << 8 | (bottomDrag & 0xF) << 12;
}
constexpr int kAnchorNoErase = 1 << 16;
constexpr int kAnchorRepaint = 1 << 17;

struct AnchorRecord {
  int id = 0;
  int rules = 0;
  PixelRect rect;  // the control's place in client pixels, kept up to date
};

struct AnchorMove {
  int id = 0;
  PixelRect rect;
};

class AnchorSet {
 public:
  // Anchors control `id` at `rect`; flags bit 0 sets kAnchorNoErase, bit 1 kAnchorRepaint. An id
  // anchored again replaces its record in place.
  void Add(int id, int leftDrag, int rightDrag, int topDrag, int bottomDrag, int flags, const PixelRect& rect);
  // The client area grew by (dx, dy) through a drag of `edges` (SizingEdge flags): the new place
  // of each control that moves, in the order the controls were anchored. On each axis the near
  // edge's rule applies when that edge was dragged and its rule is not "stay", else the far
  // edge's rule when it was dragged, else the control stays.
  std::vector<AnchorMove> Resize(int dx, int dy, int edges);

  const std::vector<AnchorRecord>& Records() const { return records_; }

 private:
  std::vector<AnchorRecord> records_;
};

}  // namespace zv
