#include "mainwnd/status_row.h"

#include <QWidget>

namespace zv {
namespace {

// The row runs from 22 to 7 pixels above the window's bottom and ends 4 pixels before its right
// edge.
constexpr int kStatusTopFromBottom = 22;
constexpr int kStatusBottomFromBottom = 7;
constexpr int kRightBorder = 4;

}  // namespace

void PlaceInStatusRow(QWidget& label, int fromRight, int width) {
  const QWidget* window = label.parentWidget();
  const int right = window->width() - kRightBorder - fromRight;
  const int top = window->height() - kStatusTopFromBottom;
  label.setGeometry(right - width, top, width, kStatusTopFromBottom - kStatusBottomFromBottom);
}

}  // namespace zv
