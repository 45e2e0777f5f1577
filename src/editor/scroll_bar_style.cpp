/*
 * Creates the Windows style on the first call and returns that one afterwards.
 */
#include "editor/scroll_bar_style.h"

#include <QStyleFactory>

namespace zv {

QStyle* ScrollBarStyle() {
  static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
  return style;
}

}  // namespace zv
