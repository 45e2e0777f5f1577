/*
 * Builds Qt menus from MenuItem tables, recursing into submenus and asking the caller's callback
 * for each command's state. It also maps the chosen action back to its command id.
 */
#include "mainwnd/popup_menu.h"

#include <QAction>
#include <QString>

namespace zv {

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const std::function<MenuItemState(int)>& stateOf) {
  for (const MenuItem& item : items) {
    const QString text = QString::fromStdString(item.text);
    if (!item.submenu.empty()) {
      FillMenu(*menu.addMenu(text), item.submenu, stateOf);
    } else if (item.id == kSeparator) {
      menu.addSeparator();
    } else {
      QAction* action = menu.addAction(text);
      action->setData(item.id);
      const MenuItemState state = stateOf(item.id);
      action->setEnabled(state.enabled);
      // An item is checkable only while checked, so unchecked commands show no check mark.
      action->setCheckable(state.checked);
      action->setChecked(state.checked);
    }
  }
}

int TrackMenu(QMenu& menu, const QPoint& screenPoint) {
  QAction* chosen = menu.exec(screenPoint);
  return chosen ? chosen->data().toInt() : 0;
}

}  // namespace zv
