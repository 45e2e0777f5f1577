#pragma once
// The plain look of the main window: its icon, its font, the background RGB(247,243,247) and
// the text colours of its statics and edits.
#include <QColor>
#include <QIcon>
#include <QWidget>

#include <map>

namespace zv {

const QColor kBackgroundColor(247, 243, 247);
const QColor kTimeDisplayTextColor(141, 141, 141);
const QColor kStaticTextColor(9, 102, 163);
const QColor kEditTextColor(75, 97, 146);

// The application icon: every "res/AppIcon<size>.png" of the application directory, one
// picture per size.
QIcon ApplicationIcon();

// Font and background of the window itself.
void ApplyMainWindowLook(QWidget& window);
// Text colours of the statics (the time display in grey, the others blue) and the metadata
// edits (blue-grey on white), by control id.
void ApplyControlColours(const std::map<int, QWidget*>& controls);

}  // namespace zv
