/*
 * Keeps the main window's placement in an INI file. Restore reads the stored rectangle and show
 * state, with a 450 × 500 default as fallback, moves the rectangle onto a screen and applies it.
 * An event filter then writes the placement after moves, resizes, state changes and close. Writes
 * are refused until Restore has run.
 */
#include "mainwnd/main_window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/file/atomic_file.h"
#include "platform/profile/profile.h"
#include "ui/skin_frame.h"

namespace zv {
namespace {

const char kSection[] = "Position";
constexpr int kDefaultWidth = 450;
constexpr int kDefaultHeight = 500;

// Right and bottom are computed as left + width and top + height: QRect(10, 20, 100, 50) becomes
// {10, 20, 110, 70}.
PlacementRect ToPlacementRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const PlacementRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

WindowPlacementStore::WindowPlacementStore(QWidget& window, CSkinFrame& frame, std::string path)
    : QObject(&window), window_(window), frame_(frame), path_(std::move(path)) {
  window_.installEventFilter(this);
}

WindowPlacement WindowPlacementStore::Current() const {
  WindowPlacement p;
  const bool minimized = window_.isMinimized();
  p.showCmd = minimized ? kShowMinimized : frame_.IsMaximized() ? kShowMaximized : kShowNormal;
  // Only a window minimised from the maximised state gets kRestoreToMaximized.
  p.flags = minimized && frame_.IsMaximized() ? kRestoreToMaximized : 0;
  p.normal = ToPlacementRect(frame_.NormalGeometry());
  return p;
}

void WindowPlacementStore::Restore() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // Every key missing from the file falls back to these defaults, built against the primary
  // screen's full size.
  const WindowPlacement defaults = DefaultPlacement(Current(), 0, 0, kDefaultWidth, kDefaultHeight,
                                                    primary->geometry().width(), primary->geometry().height());
  const IntReader read = [this](const std::string& key, int fallback) {
    return GetPrivateProfileInt(kSection, key, fallback, path_);
  };
  restoreOption_ = ReadRestoreOption(read);
  WindowPlacement stored = ReadPlacement(read, defaults);
  std::vector<PlacementRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(ToPlacementRect(screen->geometry()));
  stored.normal = BringOntoScreens(stored.normal, screens, ToPlacementRect(primary->availableGeometry()));

  window_.setGeometry(ToQRect(stored.normal));
  // Kept so the first Show event can apply the rectangle again after the window manager has placed
  // the window.
  shownAt_ = ToQRect(stored.normal);
  switch (RestoredShowCommand(stored, restoreOption_)) {
    case kShowMaximized: frame_.SetMaximized(true); break;
    case kShowMinimized: window_.setWindowState(window_.windowState() | Qt::WindowMinimized); break;
    default: break;
  }
  restored_ = true;
}

void WindowPlacementStore::Save() {
  // Before Restore the window still has its start-up geometry, and saving it would overwrite the
  // stored placement.
  if (!restored_) return;
  std::string text;
  // The whole text and the section name go to WritePlacement, and its result replaces the file in
  // one atomic write.
  ReadWholeFile(path_, text);  // a missing file starts empty
  WriteFileAtomically(path_, WritePlacement(text, kSection, Current(), restoreOption_));
}

bool WindowPlacementStore::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      // A minimised window keeps the placement it had.
      if (!window_.isMinimized() && window_.width() > 0 && window_.height() > 0) Save();
      return false;
    case QEvent::Show:
      // A window manager may place a new window by its own rules: the stored place is asked for
      // again once the window is on the screen.
      if (!shownAt_.isNull() && !frame_.IsMaximized() && !window_.isMinimized()) window_.setGeometry(shownAt_);
      // Cleared after the first Show, so later shows leave the window where it is.
      shownAt_ = QRect();
      return false;
    case QEvent::Close:
    case QEvent::WindowStateChange:
      Save();
      return false;
    default:
      return false;
  }
}

}  // namespace zv
