/*
 * Cuts the skin strip into toolbar icons: the image is read, every magenta pixel is made fully
 * transparent, and the strip is sliced left to right into cells one button image wide.
 */
#include "mainwnd/toolbar_images.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>

namespace zv {

std::vector<QIcon> LoadToolbarImages(const QString& path) {
  std::vector<QIcon> icons;
  QImage strip(path);
  if (strip.isNull() || strip.height() < kToolbarImageHeight) {
    // Said once at start-up: an installed copy whose skin went missing is found this way.
    qWarning("ZvLrcEditor: the skin file %s cannot be read", qPrintable(path));
    return icons;
  }
  // ARGB32 lets each scan line be read as QRgb values, where 0 is a fully transparent pixel.
  strip = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb magenta = qRgb(255, 0, 255);
  for (int y = 0; y < strip.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x)
      if ((row[x] & 0xFFFFFF) == (magenta & 0xFFFFFF)) row[x] = 0;
  }
  // A remainder narrower than a cell is dropped: a strip 100 pixels wide gives 4 icons and 12
  // unused columns.
  for (int left = 0; left + kToolbarImageWidth <= strip.width(); left += kToolbarImageWidth)
    icons.emplace_back(QPixmap::fromImage(strip.copy(left, 0, kToolbarImageWidth, kToolbarImageHeight)));
  return icons;
}

}  // namespace zv
