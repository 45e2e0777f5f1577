#include "mainwnd/main_window_skin.h"

#include <QWidget>

#include "mainwnd/logic/layout.h"
#include "ui/skin_frame.h"

namespace zv {

MainWindowSkin::MainWindowSkin(QWidget& window)
    : QObject(&window), frame_(new CSkinFrame(window, kTitleRowHeight)) {}

}  // namespace zv
