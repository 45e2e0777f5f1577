/*
 * Paints a skin bitmap under an existing widget. The constructor installs an event filter on the
 * widget, and each paint event draws the bitmap before the widget's own painting runs, either
 * tiled as PlanTiles lays it out or drawn once at the origin.
 */
#include "ui/static_ex.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ui/geometry/tile_plan.h"
#include "ui/skin_image.h"

namespace zv {
namespace {

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

CStaticEx::CStaticEx(QWidget& control) : QObject(&control), control_(control) { control_.installEventFilter(this); }

void CStaticEx::SetSkinBitmap(const std::string& path, int mode) {
  bitmap_ = LoadSkinImage(path);
  mode_ = mode;
}

bool CStaticEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &control_ || event->type() != QEvent::Paint) return false;
  {
    // The painter is scoped so that it ends before the widget's own paint handler opens one on the
    // same widget.
    QPainter painter(&control_);
    if (mode_ == kTile) {
      for (const DibBlit& blit : PlanTiles(bitmap_.width(), bitmap_.height(), control_.width(), control_.height()))
        painter.drawImage(ToQRect(blit.dest), bitmap_, ToQRect(blit.source));
    } else if (mode_ == kOnce && !bitmap_.isNull()) {
      painter.drawImage(0, 0, bitmap_);
    }
  }
  return false;  // the control paints its own content (a label's text) over the bitmap
}

}  // namespace zv
