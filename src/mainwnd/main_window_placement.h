#pragma once
// The main window's remembered placement: section "Position" of config.ini, read when the
// window is set up and written on every move or resize with a size above zero and on close.
#include <QObject>
#include <QRect>

#include <string>

#include "services/placement/window_placement.h"

class QWidget;

namespace zv {

class CSkinFrame;

class WindowPlacementStore : public QObject {
 public:
  // The placement of `window` (with its drawn `frame`) in the INI file `path`.
  WindowPlacementStore(QWidget& window, CSkinFrame& frame, std::string path);

  // Applies the stored placement, or on the first run the default one: 450 × 500 centred on
  // the screen. A placement that lies off every screen is brought onto the primary one.
  void Restore();
  // Writes the window's placement now.
  void Save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowPlacement Current() const;

  QWidget& window_;
  CSkinFrame& frame_;
  const std::string path_;
  int restoreOption_ = 0;
  QRect shownAt_;  // the restored normal rectangle, until the window is first shown
  bool restored_ = false;  // placements are written only once the stored one is applied
};

}  // namespace zv
