// Makes the skin: every bitmap of the "res" folder inside the folder given as the only
// argument (the folder of the executables), and the application icon beside them.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "button_art.h"
#include "frame_art.h"
#include "icon_art.h"
#include "platform/file/atomic_file.h"
#include "slider_art.h"
#include "toolbar_art.h"
#include "ui/geometry/bmp_writer.h"

namespace {

zv::PixelImage ToPixels(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  zv::PixelImage pixels(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) pixels.At(x, y) = rgb.pixel(x, y);
  }
  return pixels;
}

bool Write(const QString& path, const std::string& bytes) {
  if (zv::WriteFileAtomically(path.toStdString(), bytes)) return true;
  std::fprintf(stderr, "make_skin_art: cannot write %s\n", qPrintable(path));
  return false;
}

std::string Bmp(const QImage& image) {
  const std::vector<std::uint8_t> bytes = zv::EncodeBmp24(ToPixels(image));
  return std::string(bytes.begin(), bytes.end());
}

// The icon keeps its alpha channel, which a 24-bit bitmap cannot hold.
std::string Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_skin_art APP_DIR\n");
    return 2;
  }
  QGuiApplication application(argc, argv);  // the title's text needs the fonts
  const QDir appDir(QString::fromLocal8Bit(argv[1]));
  if (!appDir.mkpath("res")) {
    std::fprintf(stderr, "make_skin_art: cannot create %s/res\n", argv[1]);
    return 1;
  }
  const QDir res(appDir.filePath("res"));

  std::vector<skin::NamedImage> images = skin::FrameArt();
  for (auto* more : {&skin::ButtonArt, &skin::SliderArt}) {
    std::vector<skin::NamedImage> part = more();
    images.insert(images.end(), part.begin(), part.end());
  }
  images.push_back({"Toolbar22.bmp", skin::ToolbarStrip()});

  bool ok = true;
  for (const skin::NamedImage& named : images) ok = Write(res.filePath(named.fileName), Bmp(named.image)) && ok;
  for (const skin::NamedImage& named : skin::IconArt()) ok = Write(res.filePath(named.fileName), Png(named.image)) && ok;
  return ok ? 0 : 1;
}
