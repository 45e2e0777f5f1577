/*
 * Draws a QMenu with BCMenuStyle and checks its pixels: item and separator heights, the checked
 * item's tinted and framed mark box with its tick, and the disabled item's icon column and
 * background. LayoutMenuItem supplies the mark geometry to probe. Darkened and Lightened repeat
 * the style's colour arithmetic through ColorRef.
 */
#include "ui/bc_menu_style.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "ui/geometry/menu_layout.h"
#include "ui/widget_application.h"

namespace {

QColor Darkened(const QColor& c, double f) {
  const zv::ColorRef r = zv::DarkenColor(zv::MakeColorRef(c.red(), c.green(), c.blue()), f);
  // ColorRef holds red in the low byte, then green, then blue, as the shifts unpack.
  return QColor(r & 0xFF, (r >> 8) & 0xFF, (r >> 16) & 0xFF);
}
QColor Lightened(const QColor& c, double f) {
  const zv::ColorRef r = zv::LightenColor(zv::MakeColorRef(c.red(), c.green(), c.blue()), f);
  return QColor(r & 0xFF, (r >> 8) & 0xFF, (r >> 16) & 0xFF);
}

TEST(BCMenuStyle, ItemsAreDrawnFlatWithTheIconColumnAndATickOnATintedBox) {
  zv::test::EnsureUiApplication();
  zv::BCMenuStyle style;
  QMenu menu;
  menu.setStyle(&style);
  QAction* checked = menu.addAction(QStringLiteral("压缩排序"));
  checked->setCheckable(true);
  checked->setChecked(true);
  menu.addSeparator();
  QAction* disabled = menu.addAction(QStringLiteral("展开排序"));
  disabled->setEnabled(false);
  menu.adjustSize();
  const QImage shot = menu.grab().toImage();
  const QPalette palette = menu.palette();

  const QRect first = menu.actionGeometry(checked);
  const QRect separator = menu.actionGeometry(menu.actions()[1]);
  const QRect last = menu.actionGeometry(disabled);
  // An item is the font height plus 6, but never under 22 pixels; a separator is 3.
  EXPECT_EQ(first.height(), std::max(QFontMetrics(menu.font()).height() + 6, 22));
  EXPECT_EQ(separator.height(), 3);

  const zv::MenuItemLayout layout =
      zv::LayoutMenuItem(zv::PixelRect::FromSize(first.x(), first.y(), first.width(), first.height()));
  // The mark box of the checked item, tinted and framed in the highlight colour, with the tick.
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  // A pixel two in from the box corner shows the fill, the highlight lightened by 0.85.
  EXPECT_EQ(QColor(shot.pixel(layout.markBox.left + 2, layout.markBox.top + 2)), Lightened(highlight, 0.85));
  // The box's left edge shows the frame, drawn in the highlight colour itself.
  EXPECT_EQ(QColor(shot.pixel(layout.markBox.left, layout.markBox.top + 5)), highlight);
  // The tick is drawn in the window text colour, 6 pixels right of markX.
  EXPECT_EQ(QColor(shot.pixel(layout.markX + 6, layout.markY)), palette.color(QPalette::WindowText));
  // The disabled item: icon column and background as the others, never the selection.
  const QColor background = Darkened(palette.color(QPalette::Active, QPalette::Base), 0.02);
  // Three pixels in from the left lies the icon column in the button colour, even for a disabled
  // item.
  EXPECT_EQ(QColor(shot.pixel(last.x() + 3, last.y() + 3)), palette.color(QPalette::Active, QPalette::Button));
  // The right side shows the menu background, the base colour darkened by 0.02, not the selection.
  EXPECT_EQ(QColor(shot.pixel(last.right() - 3, last.y() + 3)), background);
}

}  // namespace
