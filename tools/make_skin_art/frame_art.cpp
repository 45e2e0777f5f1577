#include "frame_art.h"

#include <QFontMetrics>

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

// Rows `firstRow` to `lastRow` (exclusive) of the title row's surface, `width` wide, with the
// thin line under the row.
QImage TitleSurface(int width, int firstRow = 0, int lastRow = kTitleHeight) {
  QImage image(width, lastRow - firstRow, QImage::Format_RGB32);
  for (int y = firstRow; y < lastRow; ++y) {
    const QColor shade = y == kTitleHeight - 1 ? kLine : TitleShade(kStripHeight + y);
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y - firstRow, shade);
  }
  return image;
}

// The left end of the title row: two notes and the product title.
QImage TitleLeft() {
  QImage image = TitleSurface(107);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawEllipse(QRectF(4.5, 12.5, 4.5, 3.6));
  p.drawEllipse(QRectF(10.5, 11.0, 4.5, 3.6));
  p.setPen(QPen(kAccent, 1.1));
  p.drawLine(QPointF(8.6, 14.0), QPointF(8.6, 5.0));
  p.drawLine(QPointF(14.6, 12.5), QPointF(14.6, 3.5));
  p.setPen(QPen(kAccent, 1.8));
  p.drawLine(QPointF(8.6, 5.2), QPointF(14.6, 3.7));
  // The title in bold, as large as fits beside the notes with a margin at the right.
  const QString title = QStringLiteral("Zarvo歌词编辑器");
  const QRect room(18, 0, image.width() - 18 - 3, kTitleHeight - 2);
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setBold(true);
  for (int size = 12; size > 9; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(title) <= room.width()) break;
  }
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, title);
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
      {"ClientTitleMiddle.bmp", TitleSurface(8)},
      {"ClientTitleLeft.bmp", TitleLeft()},
      {"ClientTitleRight.bmp", TitleSurface(8)},
      {"ClientTitleRightEdge.bmp", TitleSurface(4)},
      {"ClientTitleUnderClose.bmp", TitleSurface(15, 15)},
      {"ToolbarSeparator.bmp", Bands(8, {kLine, kPaper})},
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
