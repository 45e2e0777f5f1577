#pragma once
// CToolbarEx: a toolbar that takes its button images from one skin strip, cut into cells of the
// image size, makes the disabled images itself by greying and lightening the normal ones, and
// paints its background in one flat colour. Image i of the strip belongs to the i-th button
// (separators take none).
#include <QColor>
#include <QObject>

#include <string>

#include "ui/geometry/pixel_types.h"

class QToolBar;

namespace zv {

class CToolbarEx : public QObject {
 public:
  explicit CToolbarEx(QToolBar& toolbar);

  void SetImageSize(int width, int height);
  // The normal and hot images from `normal` (or the strip when empty), the disabled ones from
  // `disabled` (or the strip) in the disabled look for key colour `key`. Magenta RGB(255, 0, 255)
  // is see-through in all three. A file that does not load leaves the buttons without images.
  void LoadImages(ColorRef key, const std::string& strip, const std::string& normal, const std::string& disabled);
  void SetBackgroundColor(const QColor& colour);

 private:
  QToolBar& toolbar_;
  int imageWidth_ = 16;
  int imageHeight_ = 16;
};

}  // namespace zv
