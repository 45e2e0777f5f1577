#pragma once
// The skinned look of the main window, attached at its set-up: the drawn frame with the title
// row in the client area taking the place of the system caption.
#include <QObject>

class QWidget;

namespace zv {

class CSkinFrame;

class MainWindowSkin : public QObject {
 public:
  // Attaches the skin to `window` (a child of it; before the window is first shown).
  explicit MainWindowSkin(QWidget& window);

  CSkinFrame& Frame() const { return *frame_; }

 private:
  CSkinFrame* frame_;
};

}  // namespace zv
