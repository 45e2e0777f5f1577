#include "mainwnd/preview_renderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>

#include "lyric/word_timing.h"
#include "platform/qt_text/ansi_qstring.h"

namespace zv {
namespace {

constexpr int kLineFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;

// Draws the line in `colour`, clipped to the columns from `from` to `to`.
void DrawLinePart(QPainter& painter, const QRect& row, const QString& line, const QColor& colour, double from,
                  double to) {
  painter.save();
  painter.setClipRect(QRectF(from, row.top(), to - from, row.height()));
  painter.setPen(colour);
  painter.drawText(row, kLineFlags, line);
  painter.restore();
}

// A word-timed current line: in the current colour as far as it is sung, in the neighbour colour
// after; the word being sung is filled from left to right over its duration.
void DrawKaraokeLine(QPainter& painter, const QRect& row, const WordTimedText& timed, int t) {
  const QString whole = AnsiToQString(timed.text);
  const SungPart sung = SungPartAt(timed, t);
  const QFontMetricsF metrics(painter.font());
  const double left = painter.boundingRect(QRectF(row), kLineFlags, whole).left();
  const double sungX = metrics.horizontalAdvance(AnsiToQString(timed.text.substr(0, sung.sungEnd)));
  const double wordX = metrics.horizontalAdvance(AnsiToQString(timed.text.substr(0, sung.wordEnd)));
  // Unsung or sung to the end, the line is one colour to its outer (anti-aliased) pixels.
  double edge = left + sungX + sung.fraction * (wordX - sungX);
  if (sung.wordEnd == 0) edge = row.left();
  if (sung.sungEnd == timed.text.size()) edge = row.right() + 1;
  DrawLinePart(painter, row, whole, kPreviewCurrentColor, row.left(), edge);
  DrawLinePart(painter, row, whole, kPreviewNeighbourColor, edge, row.right() + 1);
}

}  // namespace

QFont PreviewFont() {
  QFont font;
  font.setFamilies({QStringLiteral("arial"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(16);
  font.setWeight(QFont::Normal);
  return font;
}

void RenderPreview(QImage& image, const QFont& font, const std::vector<PreviewEntry>& entries, int t,
                   int durationCs, bool previewOn) {
  image.fill(Qt::black);
  if (!previewOn) return;
  QPainter painter(&image);
  painter.setFont(font);
  const int width = image.width();
  for (const PreviewLine& line : LayoutPreview(entries, t, image.height(), durationCs)) {
    const QRect row(0, line.top, width, kPreviewLineHeight);
    const WordTimedText timed = ReadWordTiming(entries[line.index].text.View());
    if (line.current && !timed.marks.empty()) {
      DrawKaraokeLine(painter, row, timed, t);
      continue;
    }
    painter.setPen(line.current ? kPreviewCurrentColor : kPreviewNeighbourColor);
    painter.drawText(row, kLineFlags, AnsiToQString(timed.text));
  }
}

}  // namespace zv
