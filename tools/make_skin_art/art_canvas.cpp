/*
 * Helpers for skin art. Paint runs a drawing callback on a transparent, antialiased ARGB image.
 * OnBackground then flattens the result onto an opaque RGB32 image, and Keyed does the same while
 * also thresholding coverage to a key colour. Polygon and FillVertical are shape and fill helpers
 * for use inside the callbacks.
 */
#include "art_canvas.h"

#include <QLinearGradient>

namespace skin {

QImage Paint(int width, int height, const std::function<void(QPainter&)>& paint) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  // Ends the painter so all drawing is finished in the image before it is returned.
  painter.end();
  return image;
}

QImage OnBackground(const QImage& art, const QColor& background) {
  QImage out(art.size(), QImage::Format_RGB32);
  out.fill(background);
  QPainter painter(&out);
  painter.drawImage(0, 0, art);
  return out;
}

QImage Keyed(const QImage& art, const QColor& matte, const QColor& key) {
  QImage out = OnBackground(art, matte);
  const QImage alpha = art.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Coverage is read from the art's own alpha, with 128 as the threshold. The colour tested
      // and written is the flattened one.
      if (qAlpha(alpha.pixel(x, y)) < 128) {
        out.setPixel(x, y, key.rgb());
      } else if (out.pixel(x, y) == key.rgb()) {
        // Flipping the lowest blue bit turns a drawn pixel that blends to exactly the key, such as
        // (255,0,255), into (255,0,254).
        out.setPixel(x, y, key.rgb() ^ 0x000001u);  // drawn pixels never vanish as key
      }
    }
  }
  return out;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  for (const QPointF& point : points) {
    // The first point starts the outline, and each later point adds an edge; closeSubpath joins
    // the last point back to the first.
    if (path.elementCount() == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

void FillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(rect, gradient);
}

}  // namespace skin
