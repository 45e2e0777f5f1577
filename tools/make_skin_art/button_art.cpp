/*
 * Draws the caption, upload and speaker buttons, one named image per state. A caption button
 * paints the title gradient, adds a rounded fill for hover and down, then runs a glyph callback
 * (Cross or Bar) in an ink chosen by the look. Upload and speaker art are painted and then laid on
 * kWindow. ButtonArt gathers everything with its file names.
 */
#include "button_art.h"

#include <QPainterPath>

#include "art_canvas.h"
#include "skin_palette.h"

namespace skin {
namespace {

constexpr int kCaptionButton = 15;  // close and minimise, on the title row
constexpr int kUploadWidth = 81, kUploadHeight = 20;
constexpr int kSoundWidth = 12, kSoundHeight = 10;

enum class Look { kNormal, kHover, kDown };

// The title row behind a caption button (its top 15 of 23 rows, below the 6-pixel strip).
void TitleBackground(QPainter& p) {
  // The gradient spans the 6-pixel strip and the 23 title rows, indexes 0 to 28, so the button's
  // row r sits at index 6 + r. Row 0 gives t = 6/28 ≈ 0.21, and row 14 gives 20/28 ≈ 0.71.
  const double full = 6 + 23 - 1;
  auto at = [&](double row) {
    const double t = (6 + row) / full;
    return QColor::fromRgbF(kTitleTop.redF() + (kTitleBottom.redF() - kTitleTop.redF()) * t,
                            kTitleTop.greenF() + (kTitleBottom.greenF() - kTitleTop.greenF()) * t,
                            kTitleTop.blueF() + (kTitleBottom.blueF() - kTitleTop.blueF()) * t);
  };
  // Only the gradient's two ends are computed: rows 0 and 14 of the tile.
  FillVertical(p, QRectF(0, 0, kCaptionButton, kCaptionButton), at(0), at(kCaptionButton - 1));
}

QImage CaptionButton(Look look, const QColor& hotFill, const std::function<void(QPainter&, const QColor&)>& glyph) {
  return Paint(kCaptionButton, kCaptionButton, [&](QPainter& p) {
    TitleBackground(p);
    QColor ink = kInk;
    // Normal draws the glyph in kInk directly on the title. Hover and down fill a rounded tile and
    // switch the ink to kPaper. Down uses darker(125), that is 80 % of the fill's value.
    if (look != Look::kNormal) {
      p.setPen(Qt::NoPen);
      p.setBrush(look == Look::kDown ? hotFill.darker(125) : hotFill);
      // The half-pixel inset keeps the 14-pixel tile centred in the 15-pixel button.
      p.drawRoundedRect(QRectF(0.5, 0.5, kCaptionButton - 1, kCaptionButton - 1), 3, 3);
      ink = kPaper;
    }
    glyph(p, ink);
  });
}

void Cross(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  // Both diagonals run from 4.5 to 10.5 and cross at 7.5, the button's middle.
  p.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
  p.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
}

void Bar(QPainter& p, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Spans x 4 to 11, so it is centred on 7.5 like the cross, and sits low in the button.
  p.drawRoundedRect(QRectF(4, 9.5, 7, 2), 0.8, 0.8);
}

QImage UploadButton(const QColor& top, const QColor& bottom, const QColor& edge) {
  return OnBackground(Paint(kUploadWidth, kUploadHeight,
                            [&](QPainter& p) {
                              QLinearGradient fill(0, 0, 0, kUploadHeight);
                              fill.setColorAt(0, top);
                              fill.setColorAt(1, bottom);
                              p.setPen(QPen(edge, 1));
                              p.setBrush(fill);
                              // The half-pixel inset puts the 1-pixel pen on whole pixels, so the
                              // edge stays one pixel wide.
                              p.drawRoundedRect(QRectF(0.5, 0.5, kUploadWidth - 1, kUploadHeight - 1), 4, 4);
                            }),
                      kWindow);
}

// A loudspeaker with sound waves, or with a small cross when muted.
QImage Speaker(bool muted, const QColor& ink) {
  return OnBackground(
      Paint(
          kSoundWidth, kSoundHeight,
          [&](QPainter& p) {
            // A box from x 0.5 to 2.5 widening into a cone up to x 5.5. The waves or the cross are
            // drawn to its right.
            const QPainterPath body = Polygon({{0.5, 3.5}, {2.5, 3.5}, {5.5, 0.8}, {5.5, 9.2}, {2.5, 6.5}, {0.5, 6.5}});
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(body);
            if (muted) {
              p.setPen(QPen(kStop, 1.3, Qt::SolidLine, Qt::RoundCap));
              p.drawLine(QPointF(7.5, 3), QPointF(11, 7));
              p.drawLine(QPointF(11, 3), QPointF(7.5, 7));
            } else {
              p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
              p.setBrush(Qt::NoBrush);
              // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three
              // o'clock. So -60 to +60 gives two arcs opening to the right.
              p.drawArc(QRectF(4.5, 2.5, 4, 5), -60 * 16, 120 * 16);
              p.drawArc(QRectF(4, 0.5, 7, 9), -60 * 16, 120 * 16);
            }
          }),
      kWindow);
}

}  // namespace

std::vector<NamedImage> ButtonArt() {
  const QColor closeHot(206, 92, 92);
  // Minimise uses the frame colour for its hover and down fill, and close uses the red closeHot.
  const QColor miniHot = kFrame;
  return {
      {"BtnCloseNormal.bmp", OnBackground(CaptionButton(Look::kNormal, closeHot, Cross), kWindow)},
      {"BtnCloseMouseOn.bmp", OnBackground(CaptionButton(Look::kHover, closeHot, Cross), kWindow)},
      {"BtnCloseDown.bmp", OnBackground(CaptionButton(Look::kDown, closeHot, Cross), kWindow)},
      {"BtnMiniNormal.bmp", OnBackground(CaptionButton(Look::kNormal, miniHot, Bar), kWindow)},
      {"BtnMiniHover.bmp", OnBackground(CaptionButton(Look::kHover, miniHot, Bar), kWindow)},
      {"BtnMiniDown.bmp", OnBackground(CaptionButton(Look::kDown, miniHot, Bar), kWindow)},
      {"UploadNormal.bmp", UploadButton(QColor(252, 253, 255), QColor(221, 233, 248), QColor(141, 167, 202))},
      {"UploadHover.bmp", UploadButton(QColor(255, 255, 255), QColor(204, 224, 248), kFrame)},
      {"UploadDown.bmp", UploadButton(QColor(198, 217, 241), QColor(226, 236, 249), kInk)},
      {"UploadDisabled.bmp", UploadButton(QColor(246, 246, 246), QColor(234, 234, 234), QColor(196, 196, 196))},
      {"TrumpetNormal.bmp", Speaker(false, kFrame)},
      {"TrumpetHover.bmp", Speaker(false, kAccent)},
      {"NonTrumpetNormal.bmp", Speaker(true, kFrame)},
      {"NonTrumpetHover.bmp", Speaker(true, kAccent)},
  };
}

}  // namespace skin
