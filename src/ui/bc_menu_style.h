#pragma once
// BCMenu's flat look for Qt menus: a style that draws each item itself, with an icon column on
// the left, a tinted selection box framed in the highlight colour, a tick on a tinted box for a
// checked item, the shortcut right-aligned and separators as etched lines. Set on a menu with
// QWidget::setStyle; everything else is left to the application's style.
#include <QProxyStyle>

namespace zv {

class BCMenuStyle : public QProxyStyle {
 public:
  BCMenuStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace zv
