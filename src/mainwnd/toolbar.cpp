/*
 * Builds the command toolbar by walking ToolbarLayout: a separator or one action per id, each with
 * its tooltip, the next image from the skin strip, and a trigger that calls onCommand with the id.
 * The sort and insert-info buttons also get a drop-down menu that is refilled each time it opens;
 * a chosen item runs the command id stored in its data.
 */
#include "mainwnd/toolbar.h"

#include <QAction>
#include <QToolButton>

#include "mainwnd/logic/commands.h"
#include "mainwnd/toolbar_images.h"

namespace zv {

QToolBar* CreateCommandToolbar(QWidget* parent, const QString& imagePath, std::map<int, QAction*>& actions,
                               const CommandHandler& onCommand, const DropDownFiller& fillDropDown) {
  auto* toolbar = new QToolBar(parent);
  toolbar->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
  toolbar->setFloatable(false);
  toolbar->setMovable(false);
  toolbar->setContentsMargins(0, 0, 0, 0);
  toolbar->setFocusPolicy(Qt::NoFocus);

  const std::vector<QIcon> images = LoadToolbarImages(imagePath);
  // Counts buttons only, not separators, so image i goes to the i-th button; a button past the
  // strip's end keeps only its text.
  std::size_t image = 0;
  for (int id : ToolbarLayout()) {
    if (id == kSeparator) {
      toolbar->addSeparator();
      continue;
    }
    auto* action = toolbar->addAction(QString::fromStdString(TooltipText(id)));
    if (image < images.size()) action->setIcon(images[image]);
    ++image;
    action->setToolTip(QString::fromStdString(TooltipText(id)));
    QObject::connect(action, &QAction::triggered, toolbar, [onCommand, id] { onCommand(id); });
    actions[id] = action;

    if (id == ID_SORT || id == ID_INSERT_INFO) {
      auto* menu = new QMenu(toolbar);
      QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fillDropDown, id] {
        // Cleared first so items from the last opening do not pile up.
        menu->clear();
        fillDropDown(id, *menu);
      });
      QObject::connect(menu, &QMenu::triggered, toolbar,
                       [onCommand](QAction* chosen) { onCommand(chosen->data().toInt()); });
      action->setMenu(menu);
      // MenuButtonPopup: the button's main part runs the command, its arrow opens the menu.
      if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }
  // No button takes the focus, so a click leaves it on the widget that had it.
  for (QToolButton* button : toolbar->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
  return toolbar;
}

}  // namespace zv
