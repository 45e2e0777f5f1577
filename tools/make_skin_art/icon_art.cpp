#include "icon_art.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

#include "art_canvas.h"
#include "skin_palette.h"

namespace skin {
namespace {

// Everything is laid out on a 256-unit square and scaled to the size drawn.
constexpr double kUnits = 256;

class IconPainter {
 public:
  IconPainter(QPainter& p, int size) : p_(p), size_(size) { p_.scale(size / kUnits, size / kUnits); }

  void Draw() {
    Tile();
    Notes();
    Clock();
  }

 private:
  // A width in units that is at least `pixels` wide on the icon.
  double Width(double units, double pixels) const { return std::max(units, pixels * kUnits / size_); }
  bool Detailed() const { return size_ >= 48; }
  // On the small sizes, the centre of the pixel that `units` falls in, so that upright lines of
  // one pixel fill whole pixels; the large sizes take it as it is.
  double Snap(double units) const {
    if (Detailed()) return units;
    const double pixel = kUnits / size_;
    return (std::floor(units / pixel) + 0.5) * pixel;
  }

  // The rounded tile: the skin's blue, lighter at the top, with a soft shine over its upper half.
  void Tile() {
    const QRectF tile(8, 8, 240, 240);
    QLinearGradient fill(0, tile.top(), 0, tile.bottom());
    fill.setColorAt(0, QColor(88, 158, 222));
    fill.setColorAt(0.55, kAccent);
    fill.setColorAt(1, kInk);
    p_.setPen(QPen(kInk.darker(130), Width(4, 1)));
    p_.setBrush(fill);
    p_.drawRoundedRect(tile, 52, 52);
    if (!Detailed()) return;
    QLinearGradient shine(0, tile.top(), 0, 128);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p_.setPen(Qt::NoPen);
    p_.setBrush(shine);
    p_.drawRoundedRect(QRectF(20, 16, 216, 112), 44, 44);
  }

  // A tilted, filled note head centred at `centre`.
  void Head(const QPointF& centre) {
    p_.save();
    p_.translate(centre);
    p_.rotate(-22);
    p_.drawEllipse(QRectF(-29, -20, 58, 40));
    p_.restore();
  }

  // Two eighth notes joined by a beam, in white.
  void Notes() {
    const QPointF first(60, 156), second(130, 132);
    const double stem = Width(14, 1);
    const double firstTop = 54, secondTop = 30;
    const double firstX = Snap(first.x() + 24), secondX = Snap(second.x() + 24);
    p_.setPen(Qt::NoPen);
    p_.setBrush(kPaper);
    Head(first);
    Head(second);
    p_.drawRect(QRectF(firstX - stem / 2, firstTop, stem, first.y() - firstTop));
    p_.drawRect(QRectF(secondX - stem / 2, secondTop, stem, second.y() - secondTop));
    const double beam = Width(30, 2.5);
    p_.drawPath(Polygon({{firstX - stem / 2, firstTop},
                         {secondX + stem / 2, secondTop},
                         {secondX + stem / 2, secondTop + beam},
                         {firstX - stem / 2, firstTop + beam}}));
  }

  // A clock face over the lower right corner, set off from the notes by a ring of the tile's
  // dark blue; its hands stand at ten past ten (at three o'clock on the small sizes).
  void Clock() {
    const QPointF centre(Snap(186), Snap(186));
    const double radius = 56;
    p_.setPen(Qt::NoPen);
    p_.setBrush(kInk);
    p_.drawEllipse(centre, radius + Width(10, 1), radius + Width(10, 1));
    QRadialGradient face(centre - QPointF(18, 22), radius * 1.5);
    face.setColorAt(0, kPaper);
    face.setColorAt(1, Detailed() ? kTitleBottom : kPaper);
    p_.setPen(QPen(kFolder.darker(105), Width(9, 1.2)));
    p_.setBrush(face);
    p_.drawEllipse(centre, radius, radius);

    if (Detailed()) {
      p_.setPen(QPen(kFrame, 6, Qt::SolidLine, Qt::RoundCap));
      for (int hour = 0; hour < 12; hour += 3) {
        const double angle = qDegreesToRadians(hour * 30.0);
        const QPointF direction(std::sin(angle), -std::cos(angle));
        p_.drawLine(centre + direction * (radius - 18), centre + direction * (radius - 9));
      }
    }
    auto hand = [&](double degrees, double length, double width) {
      const double angle = qDegreesToRadians(degrees);
      p_.setPen(QPen(kInk, Width(width, 1), Qt::SolidLine, Detailed() ? Qt::RoundCap : Qt::SquareCap));
      p_.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * length);
    };
    if (Detailed()) {
      hand(-60, radius * 0.5, 11);  // hour hand towards ten
      hand(60, radius * 0.72, 8);   // minute hand towards two
    } else {
      hand(0, radius * 0.7, 1);  // one pixel wide, upright and level, so they stay sharp
      hand(90, radius * 0.55, 1);
    }
    if (!Detailed()) return;      // a pivot would only blur the hands
    p_.setPen(Qt::NoPen);
    p_.setBrush(kStop);
    p_.drawEllipse(centre, 8, 8);
  }

  QPainter& p_;
  const int size_;
};

}  // namespace

std::vector<NamedImage> IconArt() {
  std::vector<NamedImage> icons;
  for (int size : kIconSizes) {
    icons.push_back({QStringLiteral("AppIcon%1.png").arg(size),
                     Paint(size, size, [size](QPainter& p) { IconPainter(p, size).Draw(); })});
  }
  return icons;
}

}  // namespace skin
