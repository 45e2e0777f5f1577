#include "slider_art.h"

#include "art_canvas.h"
#include "skin_palette.h"

namespace skin {
namespace {

// The track is stretched sideways except for 2-pixel ends, and is as high as the slider.
constexpr int kTrackWidth = 48, kTrackHeight = 10;
constexpr int kThumbSize = 10;

QImage Track(const QColor& top, const QColor& bottom, const QColor& edge) {
  return OnBackground(Paint(kTrackWidth, kTrackHeight,
                            [&](QPainter& p) {
                              QLinearGradient fill(0, 3, 0, 7);
                              fill.setColorAt(0, top);
                              fill.setColorAt(1, bottom);
                              p.setPen(QPen(edge, 1));
                              p.setBrush(fill);
                              p.drawRoundedRect(QRectF(0.5, 2.5, kTrackWidth - 1, 5), 2, 2);
                            }),
                      kWindow);
}

// A round knob on black, the colour the slider leaves out when it draws the thumb.
QImage Thumb() {
  const QImage knob = Paint(kThumbSize, kThumbSize, [](QPainter& p) {
    QRadialGradient fill(QPointF(3.5, 3), 7);
    fill.setColorAt(0, kPaper);
    fill.setColorAt(1, QColor(204, 221, 243));
    p.setPen(QPen(kFrame, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.6, 0.6, kThumbSize - 1.2, kThumbSize - 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kFrame);
    p.drawEllipse(QRectF(3.5, 3.5, 3, 3));
  });
  return Keyed(knob, kWindow, Qt::black);
}

}  // namespace

std::vector<NamedImage> SliderArt() {
  return {
      {"EqHorzsliderbk.bmp", Track(QColor(214, 220, 231), kGroove, QColor(172, 186, 207))},
      {"EqHorzsliderbkcontrol.bmp", Track(QColor(128, 162, 207), kFrame, kInk)},
      {"EqHorzSliderbtn.bmp", Thumb()},
  };
}

}  // namespace skin
