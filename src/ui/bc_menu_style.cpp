/*
 * Draws menus in the flat BCMenu look by overriding four QProxyStyle hooks. sizeFromContents sizes
 * each menu item, and pixelMetric sets a one-pixel panel frame with no margins. drawPrimitive
 * paints the menu panel and its frame, and drawControl paints each item. The geometry and colours
 * come from the menu_layout functions, so the sizes measured here and the places drawn agree.
 * Palette colours are turned into ColorRef values for those functions and back. Anything that is
 * not a menu item, panel or frame goes to the wrapped style.
 */
#include "ui/bc_menu_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

#include "ui/geometry/menu_layout.h"

namespace zv {
namespace {

// A ColorRef holds red in the low byte, green in bits 8–15 and blue in bits 16–23; for example
// pure red is 0x0000FF.
ColorRef ToColorRef(const QColor& c) { return MakeColorRef(c.red(), c.green(), c.blue()); }
QColor ToQColor(ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// PixelRect edges are exclusive, so {2, 3, 12, 8} becomes QRect(2, 3, 10, 5).
QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The colours of the active palette: a disabled item keeps the background of the others.
MenuColors ColorsOf(const QPalette& palette) {
  // The Active group is used whatever the item's state, so inactive windows show the same menu
  // colours.
  return FlatMenuColors(ToColorRef(palette.color(QPalette::Active, QPalette::Base)),
                        ToColorRef(palette.color(QPalette::Active, QPalette::Button)),
                        ToColorRef(palette.color(QPalette::Active, QPalette::Highlight)));
}

// The height the system gives a menu row for the font.
int SystemMenuHeight(const QFontMetrics& metrics) { return metrics.height() + 6; }

}  // namespace

// With no base style given, QProxyStyle wraps the application's style.
BCMenuStyle::BCMenuStyle() : QProxyStyle() {}

QSize BCMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // Only menu items are measured here; other contents, or an option of the wrong type, go to the
  // base style.
  if (type != CT_MenuItem || !item) return QProxyStyle::sizeFromContents(type, option, size, widget);
  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    // A separator is measured with no text width and no row height.
    const MenuItemSize s = MeasureMenuItem(true, 0, 0);
    return QSize(std::max(s.width, 1), s.height);  // a menu leaves out an item of no width
  }
  const auto [left, right] = SplitMenuText(item->text.toStdString());
  const QFontMetrics metrics(item->font);
  // The mnemonic marker is not drawn, so it is removed before measuring; e.g. "&Open" is measured
  // as "Open".
  int textWidth = metrics.horizontalAdvance(QString::fromStdString(left).remove(QLatin1Char('&')));
  // A shortcut adds an icon's width as a gap plus its own width.
  if (!right.empty()) textWidth += kMenuIconWidth + metrics.horizontalAdvance(QString::fromStdString(right));
  // The row height given is the font height plus 6 pixels.
  const MenuItemSize s = MeasureMenuItem(false, textWidth, SystemMenuHeight(metrics));
  // The shortcut keeps an icon's width from the right edge, which the measure leaves room for.
  return QSize(s.width + kMenuIconWidth, s.height);
}

int BCMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    // One-pixel frame and no margins, so items reach the frame that drawPrimitive paints.
    case PM_MenuPanelWidth: return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

void BCMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (element != PE_PanelMenu && element != PE_FrameMenu)
    return QProxyStyle::drawPrimitive(element, option, painter, widget);
  const MenuColors colours = ColorsOf(option->palette);
  // A panel gets the background fill and then the outline; a frame gets only the outline.
  if (element == PE_PanelMenu) painter->fillRect(option->rect, ToQColor(colours.background));
  painter->setPen(option->palette.color(QPalette::Mid));
  painter->setBrush(Qt::NoBrush);
  // The rectangle is shrunk by one pixel on the right and bottom so the one-pixel outline falls
  // inside the option's rectangle.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
}

void BCMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuItem || !item) return QProxyStyle::drawControl(element, option, painter, widget);

  const MenuColors colours = ColorsOf(item->palette);
  const QRect r = item->rect;
  const MenuItemLayout layout = LayoutMenuItem(PixelRect::FromSize(r.x(), r.y(), r.width(), r.height()));
  const QRect column = ToQRect(layout.column);
  // Pen, brush and font changes below are undone by restore on both return paths.
  painter->save();

  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    painter->fillRect(r, ToQColor(colours.background));
    painter->fillRect(column, ToQColor(colours.column));
    // A sunken line, one pixel wide, runs from the layout's separator start to the item's right
    // edge.
    qDrawShadeLine(painter, layout.separatorLeft, layout.separatorY, r.right(), layout.separatorY, item->palette,
                   true, 1, 0);
    painter->restore();
    return;
  }

  const bool enabled = item->state & State_Enabled;
  const bool selected = enabled && (item->state & State_Selected);  // a disabled item is never selected
  // A selected item gets the selection colour across the whole row, icon column included, and a
  // highlight frame; the other items get the background and the tinted column.
  if (selected) {
    painter->fillRect(r, ToQColor(colours.selection));
    painter->setPen(ToQColor(colours.highlight));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    painter->fillRect(r, ToQColor(colours.background));
    painter->fillRect(column, ToQColor(colours.column));
  }

  // An item that is not checkable is never drawn as checked, whatever its checked field says.
  const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
  if (checked) {
    const QRect box = ToQRect(layout.markBox);
    painter->fillRect(box, ToQColor(selected ? colours.markSelected : colours.mark));
    painter->setPen(ToQColor(colours.highlight));
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(item->palette.color(QPalette::WindowText));
    // The tick is drawn pixel by pixel as offsets from the layout's mark point.
    for (const auto& [dx, dy] : MenuTickPixels()) painter->drawPoint(layout.markX + dx, layout.markY + dy);
  }

  const auto [left, right] = SplitMenuText(item->text.toStdString());
  painter->setFont(item->font);
  painter->setPen(enabled ? item->palette.color(QPalette::WindowText)
                          : item->palette.color(QPalette::Disabled, QPalette::WindowText));
  // Both parts share one rectangle from textLeft to shortcutRight: the label aligned left, the
  // shortcut aligned right.
  const QRect text(layout.textLeft, r.top(), layout.shortcutRight - layout.textLeft, r.height());
  // TextShowMnemonic hides the '&' and underlines the character after it.
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                    QString::fromStdString(left));
  if (!right.empty())
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(right));
  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
    QStyleOption arrow = *option;
    // The arrow goes in an 8-pixel strip that starts 4 pixels into the last icon width of the row.
    arrow.rect = QRect(r.right() - kMenuIconWidth + 4, r.top(), 8, r.height());
    QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
  }
  painter->restore();
}

}  // namespace zv
