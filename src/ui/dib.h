#pragma once
// CDib: a device-independent bitmap read from a .bmp file, drawn stretched, with a
// transparent colour, or tiled. SkinImage: a CDib that also keeps its file name and the
// rectangle it is drawn into.
#include <QImage>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/geometry/dib_draw_plan.h"
#include "ui/geometry/dib_format.h"
#include "ui/geometry/pixel_types.h"

class QPainter;
class QString;

class CDib {
 public:
  CDib() = default;
  virtual ~CDib() = default;

  // Reads the whole file. 1 on success. 0 when the file cannot be read (the image is kept),
  // or when it is not a usable bitmap: the user is told ("Invalid bitmap file" when it does
  // not start with "BM", else "AttachMemory error") and the image is emptied.
  int LoadFromFile(const std::string& path);

  // Takes a packed bitmap (information header, colour table, pixels) as the image. 1 on success;
  // 0 with "AttachMemory error" told and the image emptied when its header is not usable.
  int AttachMemory(std::vector<std::uint8_t> packedDib);

  // Draws into (x, y, width, height): opaque and stretched, or without the pixels of the
  // transparent colour in the given mode (0 once, 1 stretched, 2 tiled in one row). 1 when
  // drawn, 0 when nothing is loaded.
  int Draw(QPainter& dc, int x, int y, int width, int height, bool transparent, zv::ColorRef transparentColor,
           int mode) const;

  // Draws the part `source` of the image opaque onto `dest`, stretched when the sizes differ.
  // Nothing happens when nothing is loaded or either side is empty.
  void DrawPart(QPainter& dc, const zv::PixelRect& dest, const zv::PixelRect& source) const;

  int Width() const;   // 0 when nothing is loaded
  int Height() const;  // rows, also for an image stored from the top; 0 when nothing is loaded
  bool IsLoaded() const { return !image_.isNull(); }

  // The opaque pixels (null when nothing is loaded), the same with the key colour made
  // transparent, and the area of the pixels that differ from the key colour.
  const QImage& Image() const { return image_; }
  QImage TransparentImage(zv::ColorRef key) const;
  QRegion OpaqueRegion(zv::ColorRef key) const;

  // How the user is told of an unusable bitmap: by default a message box with the
  // application's title. Null restores the default.
  using ErrorReporter = std::function<void(const QString& message)>;
  static void SetErrorReporter(ErrorReporter reporter);

 private:
  void Reset();
  int Fail(zv::DibError error);
  void Blit(QPainter& dc, const QImage& from, const zv::DibBlit& blit) const;

  zv::DibLayout layout_;
  zv::PixelImage pixels_;
  QImage image_;
  // The last colour-keyed copy, kept because the same key is drawn again at every paint.
  mutable QImage keyedImage_;
  mutable zv::ColorRef keyedColor_ = 0;
};

class SkinImage : public CDib {
 public:
  // Remembers the file name and loads the file (CDib::LoadFromFile).
  int Load(const std::string& fileName);
  using CDib::Draw;
  void SetRect(int left, int top, int right, int bottom);
  // CDib::Draw at the rectangle's top-left with its width and height.
  int Draw(QPainter& dc, bool transparent, zv::ColorRef transparentColor, int mode) const;

  const std::string& FileName() const { return fileName_; }
  const zv::PixelRect& Rect() const { return rect_; }

 private:
  std::string fileName_;
  zv::PixelRect rect_;
};
