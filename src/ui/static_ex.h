#pragma once
// CStaticEx: a control that paints itself with one skin bitmap, tiled over its whole area (for
// bars and lines) or drawn once at its own size (for corners and end pieces). It attaches to an
// existing widget and paints its background: what the widget shows itself (a label's text, such
// as the file name in the title row) stays on top.
#include <QImage>
#include <QObject>

#include <string>

class QWidget;

namespace zv {

class CStaticEx : public QObject {
 public:
  static constexpr int kTile = 1;
  static constexpr int kOnce = 3;

  explicit CStaticEx(QWidget& control);

  // The bitmap from `path` (none when it does not load) and the paint mode: kTile, kOnce, or
  // any other value to paint nothing. The control is not repainted by this call.
  void SetSkinBitmap(const std::string& path, int mode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& control_;
  QImage bitmap_;
  int mode_ = 0;
};

}  // namespace zv
