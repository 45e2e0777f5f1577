/*
 * Draws each toolbar button's glyph with vector shapes on its own 22 × 20 cell and lays the cells
 * side by side into one strip. Small shape helpers (page, folder, note, tag, round badges,
 * triangles, curved arrow, magnifier) are combined by one function per button, and Icons lists
 * those functions in the order ToolbarStrip places them. Each cell goes through Paint and then
 * Keyed with the toolbar colour and magenta before it is copied into column i. Coordinates are
 * cell pixels; values ending in .5 put one-pixel outlines on pixel centres.
 */
#include "toolbar_art.h"

#include <QPainterPath>
#include <functional>
#include <vector>

#include "art_canvas.h"
#include "skin_palette.h"

namespace skin {
namespace {

using Icon = std::function<void(QPainter&)>;

// Round caps and joins keep the ends and corners of short strokes soft at this small size.
QPen Stroke(const QColor& color, double width = 1.0) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A vertical gradient; the default 2 to 18 spans about the glyph height of the 20-pixel cell, and
// outside that range the end colours carry on.
QLinearGradient Shade(const QColor& light, const QColor& dark, double top = 2, double bottom = 18) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, light);
  gradient.setColorAt(1, dark);
  return gradient;
}

// The shared fill of the blue glyphs (play, pause, stop, save, return, sort), from a lighter blue
// at the top down to kInk.
QLinearGradient BlueShade() { return Shade(QColor(124, 160, 208), kInk); }

// A sheet of paper with a folded corner and `lines` lines of text.
void Page(QPainter& p, const QRectF& r, int lines) {
  // The sheet's top right corner is cut off 4 pixels each way; the two lines below draw the fold's
  // edges inside that corner.
  const QPainterPath sheet = Polygon({{r.left(), r.top()},
                                      {r.right() - 4, r.top()},
                                      {r.right(), r.top() + 4},
                                      {r.right(), r.bottom()},
                                      {r.left(), r.bottom()}});
  p.setPen(Stroke(kPaperEdge));
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
  p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
  p.setPen(Stroke(QColor(120, 150, 196), 1.0));
  for (int i = 0; i < lines; ++i) {
    // Lines are 2.5 apart from 4.5 under the top, and stop 1.5 above the bottom. For Copy's sheet
    // (top 1.5, height 13, bottom 14.5) y runs 6, 8.5, 11, then 13.5 exceeds 13, so only three of
    // the four lines are drawn.
    const double y = r.top() + 4.5 + 2.5 * i;
    if (y > r.bottom() - 1.5) break;
    // The first line stops 6 short of the right edge so it clears the folded corner.
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - (i == 0 ? 6 : 2), y));
  }
}

void Folder(QPainter& p, const QRectF& r) {
  const QPainterPath back = Polygon({{r.left(), r.bottom()},
                                     {r.left(), r.top()},
                                     {r.left() + 5, r.top()},
                                     {r.left() + 7, r.top() + 2},
                                     {r.right(), r.top() + 2},
                                     {r.right(), r.bottom()}});
  p.setPen(Stroke(kFolderEdge));
  p.setBrush(kFolder.darker(112));
  p.drawPath(back);
  // The front flap leans 2 pixels right at its top edge, which gives the open folder its depth;
  // its gradient spans just the flap's own height.
  const QPainterPath front = Polygon(
      {{r.left(), r.bottom()}, {r.left() + 2, r.top() + 5}, {r.right() + 2, r.top() + 5}, {r.right(), r.bottom()}});
  p.setBrush(Shade(kFolder.lighter(115), kFolder, r.top() + 5, r.bottom()));
  p.drawPath(front);
}

void Note(QPainter& p, const QPointF& head) {
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  // The second head sits 7 pixels right and 1 pixel higher, so the beam drawn last between the
  // stem tops slopes upwards.
  p.drawEllipse(QRectF(head.x() - 2.2, head.y() - 1.6, 4.4, 3.4));
  p.drawEllipse(QRectF(head.x() + 4.8, head.y() - 2.6, 4.4, 3.4));
  p.setPen(Stroke(kAccent, 1.4));
  p.drawLine(QPointF(head.x() + 1.8, head.y()), QPointF(head.x() + 1.8, head.y() - 8));
  p.drawLine(QPointF(head.x() + 8.8, head.y() - 1), QPointF(head.x() + 8.8, head.y() - 9));
  p.setPen(Stroke(kAccent, 2.2));
  p.drawLine(QPointF(head.x() + 1.8, head.y() - 8), QPointF(head.x() + 8.8, head.y() - 9));
}

// A price-tag label pointing left, with its hole: the time tag of a lyric line.
void Tag(QPainter& p) {
  const QPainterPath tag = Polygon({{1.5, 8.5}, {6.5, 3.5}, {16.5, 3.5}, {16.5, 13.5}, {6.5, 13.5}});
  p.setPen(Stroke(kTagEdge));
  p.setBrush(Shade(kTag.lighter(120), kTag, 3, 14));
  p.drawPath(tag);
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(5, 7, 3, 3));
}

// A round badge at the lower right, for what an action does to the thing drawn above it.
void Badge(QPainter& p, const QColor& color) {
  // The circle spans 12.5 to 20.5 across and 10.5 to 18.5 down, centre (16.5, 14.5), which the
  // plus, cross and arrows below are built round; callers draw it after the base shape so it
  // covers that shape's corner.
  p.setPen(Stroke(color.darker(130)));
  p.setBrush(color);
  p.drawEllipse(QRectF(12.5, 10.5, 8, 8));
}

void PlusBadge(QPainter& p) {
  Badge(p, kGo);
  p.setPen(Stroke(kPaper, 1.6));
  p.drawLine(QPointF(16.5, 12.3), QPointF(16.5, 16.7));
  p.drawLine(QPointF(14.3, 14.5), QPointF(18.7, 14.5));
}

void CrossBadge(QPainter& p) {
  Badge(p, kStop);
  p.setPen(Stroke(kPaper, 1.5));
  p.drawLine(QPointF(14.8, 12.8), QPointF(18.2, 16.2));
  p.drawLine(QPointF(18.2, 12.8), QPointF(14.8, 16.2));
}

void SwapBadge(QPainter& p) {
  Badge(p, kAccent);
  // Two small arrows, one each way: the tag is exchanged for a new one.
  p.setPen(Stroke(kPaper, 1.1));
  p.drawLine(QPointF(14.4, 13.2), QPointF(18.4, 13.2));
  p.drawLine(QPointF(18.4, 13.2), QPointF(17.0, 11.9));
  p.drawLine(QPointF(18.6, 15.8), QPointF(14.6, 15.8));
  p.drawLine(QPointF(14.6, 15.8), QPointF(16.0, 17.1));
}

void Triangle(QPainter& p, double left, double right, double top, double bottom) {
  // The point lies at `right`, so the triangle faces right when right > left and left when the
  // caller swaps them, as Reverse does.
  const QPainterPath path = Polygon({{left, top}, {right, (top + bottom) / 2}, {left, bottom}});
  p.setPen(Stroke(kInk));
  p.setBrush(BlueShade());
  p.drawPath(path);
}

// An arrow along an arc, its head at the end: counter-clockwise (undo) or mirrored (redo).
void CurvedArrow(QPainter& p, bool mirrored) {
  p.save();
  // Translating by 22 and then scaling by -1 maps x to 22 - x, a mirror across the cell's width;
  // save and restore keep the flip to this arrow.
  if (mirrored) {
    p.translate(22, 0);
    p.scale(-1, 1);
  }
  QPainterPath arc;
  arc.moveTo(6, 8);
  arc.cubicTo(10, 3.5, 19, 4.5, 18, 12);
  arc.cubicTo(17.5, 15, 15, 16.5, 12, 16.5);
  p.setPen(Stroke(kInk, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  // The filled head surrounds the arc's starting point (6, 8).
  const QPainterPath head = Polygon({{2.5, 9.5}, {9.5, 11}, {7.5, 3.5}});
  p.setPen(Stroke(kInk, 1));
  p.setBrush(kInk);
  p.drawPath(head);
  p.restore();
}

void Magnifier(QPainter& p, const QPointF& centre, double radius) {
  p.setPen(Stroke(kInk, 2.4));
  // The handle is drawn before the lens so the lens covers its inner end. For Find (centre (9,
  // 8.5), radius 5.5) it runs from (14.125, 13.625) to (19.075, 18.575).
  const QPointF handle = centre + QPointF(radius * 0.75 + 1, radius * 0.75 + 1);
  p.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
  p.setPen(Stroke(kInk, 1.5));
  QRadialGradient glass(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  glass.setColorAt(0, kPaper);
  glass.setColorAt(1, QColor(182, 210, 240));
  p.setBrush(glass);
  p.drawEllipse(centre, radius, radius);
}

void Return(QPainter& p) {
  p.setPen(Stroke(kInk));
  p.setBrush(BlueShade());
  p.drawEllipse(QRectF(2.5, 1.5, 17, 17));
  p.setPen(Stroke(kPaper, 2.2));
  p.drawLine(QPointF(15.5, 10), QPointF(7.5, 10));
  p.drawLine(QPointF(7.5, 10), QPointF(11, 6.5));
  p.drawLine(QPointF(7.5, 10), QPointF(11, 13.5));
}

void OpenSong(QPainter& p) {
  Folder(p, QRectF(1.5, 5.5, 16, 12));
  Note(p, QPointF(11.5, 14));
}

void OpenLyric(QPainter& p) {
  Page(p, QRectF(9.5, 1.5, 10, 12), 4);
  Folder(p, QRectF(1.5, 6.5, 13, 11));
}

void Preview(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1.5, 10);
  // Both curves meet at x 1.5 and 20.5; with controls at y -0.5 and 20.5 they reach y 4.75 and
  // 15.25 at their middles, so the eye is about 10.5 pixels tall.
  eye.quadTo(11, -0.5, 20.5, 10);
  eye.quadTo(11, 20.5, 1.5, 10);
  p.setPen(Stroke(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawPath(eye);
  QRadialGradient iris(QPointF(10, 8.5), 5);
  iris.setColorAt(0, QColor(120, 170, 225));
  iris.setColorAt(1, kAccent);
  p.setPen(Qt::NoPen);
  p.setBrush(iris);
  p.drawEllipse(QPointF(11, 10), 4.3, 4.3);
  p.setBrush(kInk.darker(150));
  p.drawEllipse(QPointF(11, 10), 1.8, 1.8);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(9.6, 8.6), 1, 1);
}

void Save(QPainter& p) {
  // The disk's top right corner is cut by 2 pixels; the white shutter sits on its top edge and the
  // pale label on its bottom edge.
  const QPainterPath disk = Polygon({{3.5, 2.5}, {16.5, 2.5}, {18.5, 4.5}, {18.5, 17.5}, {3.5, 17.5}});
  p.setPen(Stroke(kInk));
  p.setBrush(BlueShade());
  p.drawPath(disk);
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 2.5, 9, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(12, 3.5, 2, 4));
  p.setBrush(QColor(232, 238, 248));
  p.drawRect(QRectF(6.5, 11.5, 9, 6));
}

void Play(QPainter& p) { Triangle(p, 6.5, 17.5, 3.5, 16.5); }

void Pause(QPainter& p) {
  p.setPen(Stroke(kInk));
  p.setBrush(BlueShade());
  p.drawRoundedRect(QRectF(5.5, 3.5, 4, 13), 1, 1);
  p.drawRoundedRect(QRectF(12.5, 3.5, 4, 13), 1, 1);
}

void Stop(QPainter& p) {
  p.setPen(Stroke(kInk));
  p.setBrush(BlueShade());
  p.drawRoundedRect(QRectF(5.5, 4.5, 11, 11), 1.5, 1.5);
}

void Reverse(QPainter& p) {
  Triangle(p, 11, 2.5, 4.5, 15.5);
  Triangle(p, 19.5, 11, 4.5, 15.5);
}

void Forward(QPainter& p) {
  Triangle(p, 2.5, 11, 4.5, 15.5);
  Triangle(p, 11, 19.5, 4.5, 15.5);
}

void AddTag(QPainter& p) {
  Tag(p);
  PlusBadge(p);
}

void ReplaceTag(QPainter& p) {
  Tag(p);
  SwapBadge(p);
}

void DeleteTag(QPainter& p) {
  Tag(p);
  CrossBadge(p);
}

void Cut(QPainter& p) {
  p.setPen(Stroke(QColor(150, 160, 176), 1.6));
  p.drawLine(QPointF(8.5, 12), QPointF(15, 2));
  p.drawLine(QPointF(13.5, 12), QPointF(7, 2));
  p.setPen(Stroke(kInk, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(7, 15), 2.8, 2.8);
  p.drawEllipse(QPointF(15, 15), 2.8, 2.8);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(11, 9), 1, 1);
}

void Copy(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 11, 13), 4);
  Page(p, QRectF(8.5, 5.5, 11, 13), 4);
}

void Paste(QPainter& p) {
  p.setPen(Stroke(kTagEdge));
  p.setBrush(Shade(QColor(214, 172, 112), QColor(176, 128, 66)));
  p.drawRoundedRect(QRectF(2.5, 3.5, 13, 15), 1.5, 1.5);
  p.setPen(Stroke(kInk));
  p.setBrush(QColor(200, 208, 220));
  p.drawRoundedRect(QRectF(5.5, 1.5, 7, 4), 1, 1);
  Page(p, QRectF(9.5, 7.5, 10, 11), 4);
}

void Undo(QPainter& p) { CurvedArrow(p, false); }

void Redo(QPainter& p) { CurvedArrow(p, true); }

void Sort(QPainter& p) {
  p.setPen(Stroke(kInk, 1.8));
  p.drawLine(QPointF(5, 3), QPointF(5, 16));
  p.drawLine(QPointF(5, 17), QPointF(2, 13.5));
  p.drawLine(QPointF(5, 17), QPointF(8, 13.5));
  p.setPen(Qt::NoPen);
  p.setBrush(BlueShade());
  // Bars widen by 2.3 going down (4, 6.3, 8.6, 10.9 wide at y 3, 7, 11, 15) beside the downward
  // arrow.
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(10, 3 + 4 * i, 4 + 2.3 * i, 2.4), 0.8, 0.8);
}

void Insert(QPainter& p) {
  Page(p, QRectF(3.5, 1.5, 12, 16), 5);
  PlusBadge(p);
}

void Find(QPainter& p) { Magnifier(p, QPointF(9, 8.5), 5.5); }

void Replace(QPainter& p) {
  Magnifier(p, QPointF(7.5, 7), 4.5);
  // A pencil across the lower right: found text gets rewritten.
  p.save();
  p.translate(15.5, 13);
  // After the translate and a -45 degree turn the local x axis points up and right: the body lies
  // from -5 to 3, the tip from 3 to 6.5 and the red end from -7 to -5.
  p.rotate(-45);
  p.setPen(Stroke(kInk));
  p.setBrush(kTag);
  p.drawRect(QRectF(-5, -1.8, 8, 3.6));
  p.setBrush(QColor(236, 214, 180));
  const QPainterPath tip = Polygon({{3, -1.8}, {6.5, 0}, {3, 1.8}});
  p.drawPath(tip);
  p.setBrush(kStop);
  p.drawRect(QRectF(-7, -1.8, 2, 3.6));
  p.restore();
}

// In the order of the toolbar's buttons.
const std::vector<Icon>& Icons() {
  // Built once; the position in this list is the button's position in the strip, so reordering it
  // changes which button shows which glyph, and an added entry widens the strip by one cell.
  static const std::vector<Icon> icons = {Return,  OpenSong, OpenLyric, Preview,    Save,      Play,   Pause, Stop,
                                          Reverse, Forward,  AddTag,    ReplaceTag, DeleteTag, Cut,    Copy,  Paste,
                                          Undo,    Redo,     Sort,      Insert,     Find,      Replace};
  return icons;
}

}  // namespace

QImage ToolbarStrip() {
  const std::vector<Icon>& icons = Icons();
  // With the 22 entries the strip is 22 × 22 = 484 pixels wide and 20 high.
  QImage strip(kToolbarCellWidth * static_cast<int>(icons.size()), kToolbarCellHeight, QImage::Format_RGB32);
  QPainter painter(&strip);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // Each glyph is painted on its own one-cell canvas, so a shape that runs past the cell's edge
    // cannot spill into its neighbour.
    const QImage cell = Keyed(Paint(kToolbarCellWidth, kToolbarCellHeight, icons[i]), kToolbar, kMagenta);
    painter.drawImage(kToolbarCellWidth * static_cast<int>(i), 0, cell);
  }
  return strip;
}

}  // namespace skin
