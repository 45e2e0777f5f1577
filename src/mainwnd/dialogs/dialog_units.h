#pragma once
// Dialog templates give positions in dialog units: a quarter of the font's average character
// width across, an eighth of its height down. This places controls from such rectangles.
#include <QFont>
#include <QRect>

class QWidget;

namespace zv {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  QRect ToPixels(int x, int y, int width, int height) const;
  // Sets the widget's font and geometry from a rectangle in dialog units.
  void Place(QWidget* widget, int x, int y, int width, int height) const;

 private:
  QFont font_;
  int baseX_;
  int baseY_;
};

// The font of the dialog templates, "MS Shell Dlg" at the given size: the application's
// sans-serif font at that size on this system.
QFont DialogFont(int pointSize);

}  // namespace zv
