/*
 * Dresses a QToolBar from skin strips. LoadImages cuts the normal, disabled and hot strips into
 * cells of the size set by SetImageSize, and gives cell i to the i-th non-separator action as a
 * three-state QIcon; magenta pixels become transparent in every cell. SetBackgroundColor paints
 * the bar flat through its palette and a style sheet. SetImageSize has to come before LoadImages,
 * because the cells are cut at whatever size is current at that call.
 */
#include "ui/toolbar_ex.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

#include "ui/geometry/disabled_look.h"
#include "ui/skin_image.h"

namespace zv {
namespace {

constexpr QRgb kSeeThrough = 0xFFFF00FF;  // magenta, left out of every image

// The strip's pixels; the disabled look keeps the see-through pixels as they were in the strip,
// so a disabled image shows no box around its picture.
QImage DisabledStrip(const QImage& strip, ColorRef key) {
  // Converted to 32-bit ARGB so that each scan line can be read as QRgb values.
  QImage image = strip.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != kSeeThrough) row[x] = DisabledPixel(row[x], key);
  }
  return image;
}

QPixmap Cell(const QImage& strip, int index, int width, int height) {
  // A strip that did not load, or a cell reaching past the strip's right edge, gives a null
  // pixmap, so that button gets no image for this state; e.g. a 64-pixel strip of 16-pixel cells
  // serves indexes 0 to 3 only.
  if (strip.isNull() || (index + 1) * width > strip.width()) return QPixmap();
  QImage cell = strip.copy(index * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < cell.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
    // Alpha is forced to opaque before comparing, so a magenta pixel matches whatever alpha the
    // strip carried.
    for (int x = 0; x < cell.width(); ++x)
      if ((row[x] | 0xFF000000u) == kSeeThrough) row[x] = 0;
  }
  return QPixmap::fromImage(cell);
}

}  // namespace

CToolbarEx::CToolbarEx(QToolBar& toolbar) : QObject(&toolbar), toolbar_(toolbar) {}

void CToolbarEx::SetImageSize(int width, int height) {
  imageWidth_ = width;
  imageHeight_ = height;
}

void CToolbarEx::LoadImages(ColorRef key, const std::string& strip, const std::string& normal,
                            const std::string& disabled) {
  const QImage normalStrip = LoadSkinImage(normal.empty() ? strip : normal);
  const QImage loadedDisabled = LoadSkinImage(disabled.empty() ? strip : disabled);
  const QImage disabledStrip = loadedDisabled.isNull() ? QImage() : DisabledStrip(loadedDisabled, key);
  // The hot images always come from the strip, whatever `normal` names.
  const QImage hotStrip = LoadSkinImage(strip);
  toolbar_.setIconSize(QSize(imageWidth_, imageHeight_));
  int index = 0;
  for (QAction* action : toolbar_.actions()) {
    if (action->isSeparator()) continue;
    QIcon icon;
    const QPixmap normalImage = Cell(normalStrip, index, imageWidth_, imageHeight_);
    if (!normalImage.isNull()) icon.addPixmap(normalImage, QIcon::Normal);
    const QPixmap disabledImage = Cell(disabledStrip, index, imageWidth_, imageHeight_);
    if (!disabledImage.isNull()) icon.addPixmap(disabledImage, QIcon::Disabled);
    const QPixmap hotImage = Cell(hotStrip, index, imageWidth_, imageHeight_);
    if (!hotImage.isNull()) icon.addPixmap(hotImage, QIcon::Active);
    action->setIcon(icon);
    ++index;
  }
}

void CToolbarEx::SetBackgroundColor(const QColor& colour) {
  QPalette palette = toolbar_.palette();
  palette.setColor(QPalette::Window, colour);
  toolbar_.setPalette(palette);
  // Auto-fill makes the toolbar paint its palette's window colour behind the buttons.
  toolbar_.setAutoFillBackground(true);
  // Flat buttons: no edge until the mouse is over one, then a thin frame on a lighter face.
  toolbar_.setStyleSheet(QStringLiteral("QToolBar { border: none; background: %1; }").arg(colour.name()) +
                         QStringLiteral(
      "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 1px; }"
      "QToolButton:hover { border-color: rgb(141, 167, 202); background: rgb(252, 253, 255); }"
      "QToolButton:pressed, QToolButton:checked { border-color: rgb(91, 124, 169); background: rgb(204, 224, 248); }"
      "QToolButton[popupMode=\"1\"] { padding-right: 12px; }"
      "QToolButton::menu-button { border: 1px solid transparent; width: 11px; }"
      "QToolButton::menu-button:hover { border-color: rgb(141, 167, 202); }"));
}

}  // namespace zv
