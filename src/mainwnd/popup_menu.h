#pragma once
// Qt menus built from the main window's menu tables, with enable and check state decided by the
// caller for each command.
#include <QMenu>

#include <functional>
#include <vector>

#include "mainwnd/logic/commands.h"

namespace zv {

struct MenuItemState {
  bool enabled = true;
  bool checked = false;
};

// Fills `menu` with `items`; each command's QAction carries its id as data. `stateOf` is asked
// for every command item.
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const std::function<MenuItemState(int)>& stateOf);

// Shows `menu` at `screenPoint` and returns the id of the chosen command, or 0.
int TrackMenu(QMenu& menu, const QPoint& screenPoint);

}  // namespace zv
