#pragma once
// The skinned look of the main window, attached at its set-up: the drawn frame with the title
// row in the client area taking the place of the system caption, the anchors of its controls,
// its remembered placement, the bitmap buttons, statics and toolbar images, and the flat look
// of its menus.
#include <QObject>

#include <functional>

class QWidget;

namespace zv {

class BCMenuStyle;
class CSkinFrame;
class ResizeAnchors;
class WindowPlacementStore;

class MainWindowSkin : public QObject {
 public:
  // Attaches the frame to `window` (a child of it; before the window's layout and first show).
  explicit MainWindowSkin(QWidget& window);

  // After the window's first layout: anchors the controls (found by id through `control`) at
  // their present places, applies the stored placement and gives the buttons, the statics and
  // the toolbar their bitmaps.
  void AttachToControls(const std::function<QWidget*(int id)>& control);

  CSkinFrame& Frame() const { return *frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  WindowPlacementStore& Placement() const { return *placement_; }

 private:
  QWidget& window_;
  CSkinFrame* frame_;
  BCMenuStyle* menuStyle_;  // the flat look of the drop-down and context menus
  ResizeAnchors* anchors_ = nullptr;
  WindowPlacementStore* placement_ = nullptr;
};

}  // namespace zv
