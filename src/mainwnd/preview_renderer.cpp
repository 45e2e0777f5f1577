#include "mainwnd/preview_renderer.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include "platform/qt_text/ansi_qstring.h"

namespace zv {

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
    painter.setPen(line.current ? kPreviewCurrentColor : kPreviewNeighbourColor);
    painter.drawText(QRect(0, line.top, width, kPreviewLineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, AnsiToQString(entries[line.index].text));
  }
}

}  // namespace zv
