#include "ui/geometry/anchors.h"

#include "ui/geometry/window_frame.h"

namespace zv {
namespace {

int RuleOf(int rules, int slot) { return (rules >> (4 * slot)) & 0xF; }

// The rule of one axis: the near edge's (slot `nearSlot`) when that edge was dragged and its
// rule is not "stay", else the far edge's when that one was dragged.
int AxisRule(int rules, int edges, int nearEdge, int nearSlot, int farEdge, int farSlot) {
  if ((edges & nearEdge) && RuleOf(rules, nearSlot) != kAnchorStay) return RuleOf(rules, nearSlot);
  if ((edges & farEdge) && RuleOf(rules, farSlot) != kAnchorStay) return RuleOf(rules, farSlot);
  return kAnchorStay;
}

void Follow(int rule, int delta, int& nearSide, int& farSide) {
  if (rule == kAnchorStretch) farSide += delta;
  if (rule == kAnchorMove) {
    nearSide += delta;
    farSide += delta;
  }
}

}  // namespace

void AnchorSet::Add(int id, int leftDrag, int rightDrag, int topDrag, int bottomDrag, int flags,
                    const PixelRect& rect) {
  AnchorRecord record{id, PackAnchorRules(leftDrag, rightDrag, topDrag, bottomDrag), rect};
  if (flags & 1) record.rules |= kAnchorNoErase;
  if (flags & 2) record.rules |= kAnchorRepaint;
  for (AnchorRecord& existing : records_) {
    if (existing.id == id) {
      existing = record;
      return;
    }
  }
  records_.push_back(record);
}

std::vector<AnchorMove> AnchorSet::Resize(int dx, int dy, int edges) {
  std::vector<AnchorMove> moves;
  for (AnchorRecord& record : records_) {
    PixelRect r = record.rect;
    Follow(AxisRule(record.rules, edges, kEdgeLeft, 0, kEdgeRight, 1), dx, r.left, r.right);
    Follow(AxisRule(record.rules, edges, kEdgeTop, 2, kEdgeBottom, 3), dy, r.top, r.bottom);
    if (r == record.rect) continue;
    record.rect = r;
    moves.push_back({record.id, r});
  }
  return moves;
}

}  // namespace zv
