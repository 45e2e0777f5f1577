#pragma once
// CSkinButton: a button that paints itself from bitmap files, one each for the normal, pressed,
// hover, disabled and focused looks, with its text centred over the bitmap. It attaches to an
// existing button and takes over its painting; the button keeps its own clicking (a click on
// release over the button, none when released elsewhere; a double click counts as two).
#include <QImage>
#include <QObject>

#include <string>

#include "ui/geometry/skin_button_model.h"

class QAbstractButton;

namespace zv {

class CSkinButton : public QObject {
 public:
  explicit CSkinButton(QAbstractButton& button);

  // Loads the looks from the files (an empty path: none); a file that does not load leaves its
  // look empty. Without a disabled file the normal one serves. A mask file gives the button the
  // shape of its pixels that are not white; in mode 0 the button takes the mask's size.
  void SetBitmaps(const std::string& normal, const std::string& down, const std::string& hover,
                  const std::string& disabled, const std::string& focus, const std::string& mask, int mode, int border,
                  int inset);

  const SkinButtonState& State() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint();
  const QImage& ImageOf(SkinLook look) const;

  QAbstractButton& button_;
  SkinButtonState state_;
  QImage normal_, down_, hover_, disabled_, focus_;
  int mode_ = 1;
  int border_ = 0;
  int inset_ = 0;
};

}  // namespace zv
