/*
 * Loads .bmp files into memory and draws them with QPainter. LoadFromFile checks the "BM"
 * signature, strips the file header and passes the rest to AttachMemory. AttachMemory parses the
 * header into a layout, decodes the pixels into a 32-bit PixelImage and keeps a QImage of them. A
 * failure empties the image and reports through the reporter that is set, or through a message
 * box. Draw asks PlanDibDraw for a list of blits and paints each one with nearest-pixel scaling,
 * using a colour-keyed copy that is cached per key when drawing transparent.
 */
#include "ui/dib.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>

#include "platform/file/atomic_file.h"
#include "ui/geometry/color_key.h"
#include "ui/geometry/dib_pixels.h"

namespace {

// Empty until SetErrorReporter is called; an empty function means the message box is used.
CDib::ErrorReporter& Reporter() {
  static CDib::ErrorReporter reporter;
  return reporter;
}

void Report(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

// The QImage only wraps the buffer, with 4 bytes per pixel, so copy() gives it its own data that
// outlives the PixelImage.
QImage ToQImage(const zv::PixelImage& pixels) {
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                pixels.width * 4, QImage::Format_ARGB32)
      .copy();
}

QRect ToQRect(const zv::PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

void CDib::SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void CDib::Reset() {
  layout_ = zv::DibLayout{};
  pixels_ = zv::PixelImage{};
  image_ = QImage();
  keyedImage_ = QImage();
}

// It always returns 0, so callers can return it directly.
int CDib::Fail(zv::DibError error) {
  Reset();
  Report(QString::fromLatin1(zv::DibErrorMessage(error)));
  return 0;
}

int CDib::LoadFromFile(const std::string& path) {
  std::string bytes;
  // A read failure returns before any Reset, so the image already loaded is kept and nothing is
  // reported.
  if (!zv::ReadWholeFile(path, bytes)) return 0;
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return Fail(zv::DibError::kNotBitmapFile);
  // The min keeps a file shorter than the file header from reading past its end; such a file
  // leaves an empty packed bitmap for parsing.
  const std::size_t header = std::min(bytes.size(), zv::kBmpFileHeaderSize);
  return AttachMemory(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end()));
}

int CDib::AttachMemory(std::vector<std::uint8_t> packedDib) {
  // Resetting first means a failed attach leaves nothing loaded and also drops the keyed cache.
  Reset();
  zv::DibLayout layout;
  const zv::DibError error = zv::ParsePackedDib(packedDib.data(), packedDib.size(), layout);
  if (error != zv::DibError::kNone) return Fail(error);
  layout_ = layout;
  pixels_ = zv::DecodeDibPixels(packedDib.data(), packedDib.size(), layout_);
  image_ = ToQImage(pixels_);
  return 1;
}

int CDib::Width() const { return IsLoaded() ? layout_.width : 0; }

int CDib::Height() const { return IsLoaded() ? layout_.Rows() : 0; }

QImage CDib::TransparentImage(zv::ColorRef key) const {
  if (!IsLoaded()) return QImage();
  // The copy is rebuilt only when the key changes; for example, drawing with key A, then B, then B
  // again builds it twice.
  if (keyedImage_.isNull() || keyedColor_ != key) {
    zv::PixelImage keyed = pixels_;
    zv::MakeColorKeyTransparent(keyed, key);
    keyedImage_ = ToQImage(keyed);
    keyedColor_ = key;
  }
  return keyedImage_;
}

QRegion CDib::OpaqueRegion(zv::ColorRef key) const {
  QRegion region;
  // Each run is one row high, so the region is their union; with nothing loaded there are no
  // pixels and the region is empty.
  for (const zv::PixelRect& run : zv::OpaqueRuns(pixels_, key)) region += ToQRect(run);
  return region;
}

void CDib::Blit(QPainter& dc, const QImage& from, const zv::DibBlit& blit) const {
  if (blit.source.IsEmpty() || blit.dest.IsEmpty()) return;
  dc.save();
  dc.setRenderHint(QPainter::SmoothPixmapTransform, false);  // nearest pixel, as colour-on-colour stretching
  dc.drawImage(ToQRect(blit.dest), from, ToQRect(blit.source));
  dc.restore();
}

int CDib::Draw(QPainter& dc, int x, int y, int width, int height, bool transparent, zv::ColorRef transparentColor,
               int mode) const {
  if (!IsLoaded()) return 0;
  const QImage from = transparent ? TransparentImage(transparentColor) : image_;
  // Height() counts rows, so an image stored from the top has the right height here too.
  for (const zv::DibBlit& blit : zv::PlanDibDraw(Width(), Height(), x, y, width, height, transparent, mode)) {
    Blit(dc, from, blit);
  }
  return 1;
}

void CDib::DrawPart(QPainter& dc, const zv::PixelRect& dest, const zv::PixelRect& source) const {
  // DibBlit takes the source first and the destination second.
  if (IsLoaded()) Blit(dc, image_, zv::DibBlit{source, dest});
}

int SkinImage::Load(const std::string& fileName) {
  // The name is kept even when loading fails.
  fileName_ = fileName;
  return LoadFromFile(fileName);
}

void SkinImage::SetRect(int left, int top, int right, int bottom) { rect_ = zv::PixelRect{left, top, right, bottom}; }

int SkinImage::Draw(QPainter& dc, bool transparent, zv::ColorRef transparentColor, int mode) const {
  return CDib::Draw(dc, rect_.left, rect_.top, rect_.Width(), rect_.Height(), transparent, transparentColor, mode);
}
