#pragma once
// CResizeDlg's anchors on a Qt window: the anchored controls follow every change of the
// window's size by their rules, in one batch, before the window's own layout runs (the anchors
// watch the window's resize events ahead of the window itself).
#include <QObject>
#include <QPoint>
#include <QRect>

#include <map>

#include "ui/geometry/anchors.h"

class QWidget;

namespace zv {

class ResizeAnchors : public QObject {
 public:
  explicit ResizeAnchors(QWidget& window);

  // Anchors `control` (known by `id`) at its present place, with its rules per dragged edge and
  // flags (bit 0 leave out of the erase, bit 1 repaint when moved).
  void Add(int id, QWidget* control, int leftDrag, int rightDrag, int topDrag, int bottomDrag, int flags);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  AnchorSet anchors_;
  std::map<int, QWidget*> controls_;
  QRect previousGeometry_;  // the window's geometry at the last resize
};

}  // namespace zv
