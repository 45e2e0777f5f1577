#pragma once
// CSliderWnd: a horizontal slider painted from bitmaps. The track left of the thumb shows the
// elapsed bitmap, the part right of it the remaining bitmap; the thumb has a hot look while
// hovered or dragged. The user drags the thumb or clicks anywhere on the track, and the slider
// tells its parent with WM_SLIDER_MOVED: wParam 1 while dragging (sent), 0 at the release
// (posted), lParam the slider. The parent receives it when it is a zv::MessageTarget.
#include <QString>
#include <QWidget>

#include <string>

#include "ui/dib.h"
#include "ui/geometry/slider_model.h"

class CSliderWnd : public QWidget {
 public:
  CSliderWnd();

  // Makes the slider a visible child of `parent` at `rect` with the control id `id`.
  bool Create(const QRect& rect, QWidget* parent, int id);
  int GetDlgCtrlID() const { return id_; }

  // Loads the six bitmaps in slot order and gives the slider the remaining track's size (a
  // remaining track that does not load leaves the size as it is).
  void SetBitmaps(const std::string& remainingTrack, const std::string& elapsedTrack, const std::string& thumb,
                  const std::string& hotThumb, const std::string& inactiveThumb, const std::string& inactiveTrack);

  // A first text is kept until the next mouse message shows the tooltip; later texts show at once.
  void SetTipText(const QString& text);

  int GetPos() const { return model_.Position(); }
  // Takes the value as it is; ignored while the user drags the thumb.
  void SetPos(int value);
  int GetRangeMax() const { return model_.RangeMax(); }
  void SetRangeMax(int rangeMax);
  // An inactive slider ignores the mouse and shows its inactive bitmaps.
  void SetInactive(bool inactive);

  static constexpr int kLeftMargin = 2;
  static constexpr int kRightMargin = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void PaintTrack(QPainter& painter);
  void RelayToTooltip();
  void Notify(bool dragging);

  zv::SliderModel model_;
  int id_ = 0;
  QString tipText_;
  bool tooltipShown_ = false;
  SkinImage remaining_, elapsed_, thumb_, hotThumb_, inactiveThumb_, inactiveTrack_;
};
