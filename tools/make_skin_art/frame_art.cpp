#include "frame_art.h"

#include "art_canvas.h"
#include "skin_palette.h"

namespace skin {
namespace {

constexpr int kStripHeight = 6;   // drawn frame above the client area
constexpr int kTitleHeight = 23;  // title row inside the client area
constexpr int kStatusHeight = 15;

// The title gradient runs through the top strip and the title row as one surface.
QColor TitleShade(int row) {
  const double t = static_cast<double>(row) / (kStripHeight + kTitleHeight - 1);
  auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
  return QColor(mix(kTitleTop.red(), kTitleBottom.red()), mix(kTitleTop.green(), kTitleBottom.green()),
                mix(kTitleTop.blue(), kTitleBottom.blue()));
}

// The top strip: the outer border line, the white inner line, then the title surface; the
// corner pieces carry the side borders up to the top, with a softened corner pixel.
QImage TopStrip(int width, bool leftCorner, bool rightCorner) {
  QImage image(width, kStripHeight, QImage::Format_RGB32);
  for (int y = 0; y < kStripHeight; ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, TitleShade(y));
  }
  for (int x = 0; x < width; ++x) {
    image.setPixelColor(x, 0, kFrame);
    image.setPixelColor(x, 1, kPaper);
  }
  auto side = [&](int outer, int inner) {
    for (int y = 0; y < kStripHeight; ++y) image.setPixelColor(outer, y, kFrame);
    for (int y = 1; y < kStripHeight; ++y) image.setPixelColor(inner, y, kPaper);
    image.setPixelColor(outer, 0, kFrame.lighter(150));
  };
  if (leftCorner) side(0, 1);
  if (rightCorner) side(width - 1, width - 2);
  return image;
}

QImage TitleMiddle() {
  QImage image(8, kTitleHeight, QImage::Format_RGB32);
  for (int y = 0; y < kTitleHeight; ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, TitleShade(kStripHeight + y));
  }
  for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, kTitleHeight - 1, kLine);
  return image;
}

// Rows of flat colours, `colors[i]` for row i, tiled sideways.
QImage Bands(int width, const std::vector<QColor>& colors) {
  QImage image(width, static_cast<int>(colors.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, colors[static_cast<std::size_t>(y)]);
  }
  return image;
}

QImage StatusPiece(int width, const std::function<void(QPainter&)>& paint) {
  return OnBackground(Paint(width, kStatusHeight, paint), kWindow);
}

// A small clock: the position label beside it shows where the song is.
void Clock(QPainter& p) {
  p.setPen(QPen(kFrame, 1.2));
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(6.5, 2.5, 10, 10));
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11.5, 7.5), QPointF(11.5, 4.5));
  p.drawLine(QPointF(11.5, 7.5), QPointF(14, 8.5));
}

// A soft vertical divider at x.
void Divider(QPainter& p, double x) {
  p.setPen(QPen(kLine, 1));
  p.drawLine(QPointF(x, 2), QPointF(x, kStatusHeight - 2));
}

}  // namespace

std::vector<NamedImage> FrameArt() {
  const QColor window = kWindow;
  return {
      {"NcTitleLeft.bmp", TopStrip(10, true, false)},
      {"NcTitleMiddle.bmp", TopStrip(10, false, false)},
      {"NcTitleRight.bmp", TopStrip(10, false, true)},
      {"ClientTitleMiddle.bmp", TitleMiddle()},
      {"ClientStatusUpperLine.bmp", Bands(8, {window, kLine, kPaper, window})},
      {"ClientStatusBottomLine.bmp",
       Bands(8, {kLine, QColor(240, 244, 250), QColor(234, 240, 249), QColor(228, 236, 247), QColor(223, 232, 245),
                 QColor(218, 228, 243), kFrame.lighter(130)})},
      {"ClientStatusLeft.bmp", StatusPiece(69, [](QPainter& p) {
         Clock(p);
         Divider(p, 66.5);
       })},
      {"ClientStatusRight.bmp", StatusPiece(80, [](QPainter& p) {
         Divider(p, 1.5);
         Divider(p, 78.5);
       })},
      {"ClientStatusRightBorder.bmp", StatusPiece(4, [](QPainter&) {})},
  };
}

}  // namespace skin
