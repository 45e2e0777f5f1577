#pragma once
// Drawing one piece of art: shapes are painted antialiased on a see-through image and then
// laid on a flat colour, so their edges blend with the colour they will be shown on.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <initializer_list>

namespace skin {

// A width × height image painted by `paint` onto a transparent canvas (antialiased).
QImage Paint(int width, int height, const std::function<void(QPainter&)>& paint);

// The image laid on `background`: every pixel opaque.
QImage OnBackground(const QImage& art, const QColor& background);

// For colour-keyed bitmaps: pixels at least half covered are laid on `matte` (the colour the
// art is shown on), the others become the key colour.
QImage Keyed(const QImage& art, const QColor& matte, const QColor& key);

// A closed outline through the points.
QPainterPath Polygon(std::initializer_list<QPointF> points);

// A vertical gradient over `rect`, from `top` to `bottom`.
void FillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom);

}  // namespace skin
