/*
 * Converts dialog-template rectangles to pixels from a font's metrics and applies them to widgets.
 * Each placed widget gets the same font the units were measured with.
 */
#include "mainwnd/dialogs/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace zv {

DialogUnits::DialogUnits(const QFont& font) : font_(font) {
  QFontMetrics metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Example: a 52-letter advance of 364 pixels gives (14 + 1) / 2 = 7. ToPixels then gives x units
  // as x * 7 / 4 pixels, truncated, so 40 units become 70 pixels.
  baseX_ = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  baseY_ = metrics.height();
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  auto across = [this](int units) { return units * baseX_ / 4; };
  auto down = [this](int units) { return units * baseY_ / 8; };
  return QRect(across(x), down(y), across(width), down(height));
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height) const {
  widget->setFont(font_);
  widget->setGeometry(ToPixels(x, y, width, height));
}

QFont DialogFont(int pointSize) {
  QFont font = QApplication::font();
  font.setPointSize(pointSize);
  return font;
}

}  // namespace zv
