#pragma once
// The main window's toolbar: the 22 command buttons in the order of toolbar 132 with their
// tooltips and images, the sort and insert buttons with drop-down menus.
#include <QMenu>
#include <QString>
#include <QToolBar>

#include <functional>
#include <map>

namespace zv {

using CommandHandler = std::function<void(int id)>;
using DropDownFiller = std::function<void(int buttonId, QMenu& menu)>;

// Creates the toolbar in `parent` with images from the strip at `imagePath`, fills `actions`
// with one action per command id, runs `onCommand` for buttons and drop-down items, and asks
// `fillDropDown` for a drop-down's items each time it opens.
QToolBar* CreateCommandToolbar(QWidget* parent, const QString& imagePath, std::map<int, QAction*>& actions,
                               const CommandHandler& onCommand, const DropDownFiller& fillDropDown);

}  // namespace zv
