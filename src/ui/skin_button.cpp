/*
 * Skins an existing Qt button by filtering its events. SetBitmaps loads the five looks and an
 * optional shape mask. Mouse, hover and focus events feed SkinButtonState and ask for a repaint
 * when it reports a change. Each paint event is drawn by Paint instead of by the button itself:
 * ChooseSkinLook picks a look from which images exist and from the button's state, and Paint draws
 * that bitmap, then the optional border, the focus rectangle and the centred text.
 */
#include "ui/skin_button.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "ui/geometry/color_key.h"
#include "ui/geometry/tile_plan.h"
#include "ui/skin_image.h"

namespace zv {
namespace {

QImage Load(const std::string& path) { return path.empty() ? QImage() : LoadSkinImage(path); }

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The area of the mask's pixels that are not white.
QRegion MaskRegion(const QImage& mask) {
  // The mask is copied pixel by pixel into a PixelImage, so that OpaqueRuns can return its runs
  // that are not white as rectangles, which are joined into the region.
  const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
  PixelImage pixels(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) pixels.At(x, y) = rgb.pixel(x, y);
  QRegion region;
  for (const PixelRect& run : OpaqueRuns(pixels, MakeColorRef(255, 255, 255))) region += ToQRect(run);
  return region;
}

// Mode 1 stretches the image over the whole rectangle. Mode 0 copies it unscaled from its top-left
// corner, clipped to the rectangle. Any other mode tiles it from the rectangle's corner.
void DrawBitmap(QPainter& painter, const QImage& image, const QRect& rect, int mode) {
  if (mode == 1) {
    painter.drawImage(rect, image);
  } else if (mode == 0) {
    painter.drawImage(rect.topLeft(), image, QRect(0, 0, rect.width(), rect.height()));
  } else {
    for (const DibBlit& blit : PlanTiles(image.width(), image.height(), rect.width(), rect.height()))
      painter.drawImage(ToQRect(blit.dest).translated(rect.topLeft()), image, ToQRect(blit.source));
  }
}

}  // namespace

CSkinButton::CSkinButton(QAbstractButton& button) : QObject(&button), button_(button) {
  button_.setMouseTracking(true);  // a move over the button starts its hover
  button_.installEventFilter(this);
}

void CSkinButton::SetBitmaps(const std::string& normal, const std::string& down, const std::string& hover,
                             const std::string& disabled, const std::string& focus, const std::string& mask, int mode,
                             int border, int inset) {
  normal_ = Load(normal);
  down_ = Load(down);
  hover_ = Load(hover);
  // Without a disabled path the normal file is read a second time, so a disabled button still
  // shows a bitmap.
  disabled_ = Load(disabled.empty() ? normal : disabled);
  focus_ = Load(focus);
  mode_ = NormalizedDrawMode(mode);
  border_ = border;
  inset_ = inset < 0 ? 0 : inset;
  const QImage maskImage = Load(mask);
  if (!maskImage.isNull()) {
    button_.setMask(MaskRegion(maskImage));
    if (mode_ == 0) button_.resize(maskImage.size());
  }
  button_.update();
}

const QImage& CSkinButton::ImageOf(SkinLook look) const {
  // A look with no image of its own resolves to this static null image, which Paint fills with the
  // palette's button colour.
  static const QImage none;
  switch (look) {
    case SkinLook::kNormal: return normal_;
    case SkinLook::kDown: return down_;
    case SkinLook::kHover: return hover_;
    case SkinLook::kDisabled: return disabled_;
    case SkinLook::kFocus: return focus_;
    default: return none;
  }
}

void CSkinButton::Paint() {
  QPainter painter(&button_);
  const QRect rect = button_.rect();
  const SkinButtonBitmaps have{!normal_.isNull(), !down_.isNull(), !hover_.isNull(), !disabled_.isNull(),
                               !focus_.isNull()};
  // Either the press tracked here or the button's own down state counts, so a press the button
  // registers by other means also shows as pushed.
  const bool pushed = state_.Pushed() || button_.isDown();
  const SkinButtonPaint paint =
      ChooseSkinLook(have, button_.isEnabled(), pushed, button_.isChecked(), state_.Hover(), button_.hasFocus());
  const QImage& image = ImageOf(paint.look);
  if (image.isNull())
    painter.fillRect(rect, button_.palette().color(QPalette::Button));
  else
    DrawBitmap(painter, image, rect, mode_);
  if (border_) qDrawShadePanel(&painter, rect, button_.palette(), paint.look == SkinLook::kDown, 1);
  if (button_.isEnabled() && button_.hasFocus() && inset_ > 0) {
    QStyleOptionFocusRect option;
    option.initFrom(&button_);
    option.rect = rect.adjusted(inset_, inset_, -inset_, -inset_);
    button_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &button_);
  }

  // The text keeps 2 pixels clear of the focus inset on each side; shifted text moves one pixel
  // right and down.
  QRect text = rect.adjusted(inset_ + 2, 0, -(inset_ + 2), 0);
  if (paint.textShifted) text.translate(1, 1);
  const int flags = Qt::AlignCenter | Qt::TextSingleLine;
  // Embossed text is drawn twice: first in the highlight colour, then one pixel up and to the left
  // in the disabled text colour over it.
  if (paint.textEmbossed) {
    painter.setPen(button_.palette().color(QPalette::Highlight));
    painter.drawText(text, flags, button_.text());
    text.translate(-1, -1);
    painter.setPen(button_.palette().color(QPalette::Disabled, QPalette::WindowText));
  } else {
    painter.setPen(button_.palette().color(QPalette::ButtonText));
  }
  painter.drawText(text, flags, button_.text());
}

bool CSkinButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &button_) return false;
  bool repaint = false;
  switch (event->type()) {
    case QEvent::Paint:
      Paint();
      // Returning true stops the button's own painting, so only the skin is drawn.
      return true;
    case QEvent::Enter:
      repaint = state_.Enter();
      break;
    case QEvent::Leave:
      repaint = state_.Leave();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) repaint = state_.Press();
      break;
    case QEvent::MouseMove:
      repaint = state_.Move(button_.rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        state_.Release(button_.rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
        // A left release always repaints, whether or not the state reports a change.
        repaint = true;
      }
      break;
    case QEvent::FocusOut:
      // Losing focus while the button is held ends the press as a release outside the button.
      if (state_.Held()) {
        state_.Release(false);
        repaint = true;
      }
      break;
    default:
      break;
  }
  if (repaint) button_.update();
  // Every other event still reaches the button, so its clicking and focus remain its own.
  return false;
}

}  // namespace zv
