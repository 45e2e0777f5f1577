/*
 * Sets the window's fixed look. The icon is built from every AppIcon*.png in the res folder. The
 * font puts two CJK families at 12 pixels ahead of the window's own family. The background is
 * filled, and palette colours are picked by widget type and control id.
 */
#include "mainwnd/main_window_look.h"

#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "mainwnd/logic/control_ids.h"
#include "platform/file/app_dir.h"

namespace zv {

QIcon ApplicationIcon() {
  const QDir res(QString::fromStdString(ApplicationDirectory() + "res"));
  QIcon icon;
  // Each matching file adds one image to the icon; a missing or empty folder gives a null icon.
  for (const QString& name : res.entryList({QStringLiteral("AppIcon*.png")}, QDir::Files)) icon.addFile(res.filePath(name));
  return icon;
}

void ApplyMainWindowLook(QWidget& window) {
  QFont font = window.font();
  // The window's previous family stays last, as the fallback when neither CJK family is installed.
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"), font.family()});
  font.setPixelSize(12);
  window.setFont(font);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kBackgroundColor);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void ApplyControlColours(const std::map<int, QWidget*>& controls) {
  for (const auto& [id, widget] : controls) {
    QPalette palette = widget->palette();
    if (qobject_cast<QLabel*>(widget)) {
      palette.setColor(QPalette::WindowText, id == IDC_TIME_DISPLAY ? kTimeDisplayTextColor : kStaticTextColor);
      palette.setColor(QPalette::Window, kBackgroundColor);
    } else if (qobject_cast<QLineEdit*>(widget)) {
      palette.setColor(QPalette::Text, kEditTextColor);
      palette.setColor(QPalette::Base, Qt::white);
    } else {
      // Widgets that are neither labels nor line edits keep their palette untouched.
      continue;
    }
    widget->setPalette(palette);
  }
}

}  // namespace zv
