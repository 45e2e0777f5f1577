// Makes a stand-in application icon for the desktop entry: a blue tile with a note and three
// lyric lines, as zvlrceditor-<size>.png for each size given, into the folder given first.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace {

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);  // drawn on a 64 × 64 grid

  QLinearGradient tile(0, 0, 0, 64);
  tile.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
  tile.setColorAt(1, QColor(0x1f, 0x4e, 0x8c));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  painter.setBrush(Qt::white);
  for (int line = 0; line < 3; ++line) painter.drawRoundedRect(QRectF(10, 14 + line * 12, 24, 4), 2, 2);

  QPainterPath note;
  note.addEllipse(QRectF(36, 40, 12, 9));
  note.addRect(QRectF(45, 14, 3, 31));
  note.moveTo(48, 14);
  note.cubicTo(52, 20, 58, 20, 56, 30);
  note.cubicTo(54, 24, 51, 23, 48, 23);
  note.closeSubpath();
  painter.drawPath(note);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_app_icon FOLDER SIZE...\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString path = QStringLiteral("%1/zvlrceditor-%2.png").arg(folder).arg(size);
    if (size <= 0 || !DrawIcon(size).save(path)) {
      std::fprintf(stderr, "make_app_icon: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
