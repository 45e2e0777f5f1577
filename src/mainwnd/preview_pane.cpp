#include "mainwnd/preview_pane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "document/lyric_document.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/player/player_wrapper.h"
#include "mainwnd/preview_renderer.h"

namespace zv {

CPreviewPane::CPreviewPane(QWidget* parent, const LyricDocument& document, const PlayerWrapper& player)
    : QWidget(parent), document_(document), player_(player), font_(PreviewFont()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void CPreviewPane::Paint(int t) {
  lastTime_ = t;
  if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
  if (frame_.isNull()) return;
  const bool on = document_.PreviewOn() && document_.Editor();
  if (on && !entriesValid_) {
    if (!linesValid_) lines_.ReadAll(*document_.Editor());
    linesValid_ = true;
    entries_ = lines_.Entries();
    entriesValid_ = true;
  }
  const int durationCs = static_cast<int>(player_.Duration() * 100.0);
  RenderPreview(frame_, font_, entries_, t, durationCs, on);
  update();
}

void CPreviewPane::TextChanged(int position, int, int added) {
  entriesValid_ = false;
  // A change of many lines (a load, a sort) is read whole when the preview is next shown.
  const LyricBuffer* text = document_.Editor();
  linesValid_ = linesValid_ && text && lines_.TextChanged(*text, position, added);
}

void CPreviewPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frame_.size() == size())
    painter.drawImage(0, 0, frame_);
  else
    painter.fillRect(rect(), Qt::black);
}

void CPreviewPane::resizeEvent(QResizeEvent*) { Paint(lastTime_); }

// The keys of the editor's command table (the timing keys and Ctrl+F, H, O, S, P) act while the
// preview has the focus, as they do in the editor it replaces: they go to the editor, which
// turns them into commands. Other keys, Escape among them, go to the window; none of them can
// change the hidden text.
void CPreviewPane::keyPressEvent(QKeyEvent* event) {
  auto* editor = dynamic_cast<CSyntaxRichEditCtrl*>(document_.Editor());
  if (editor && CSyntaxRichEditCtrl::IsCommandKey(*event)) {
    QCoreApplication::sendEvent(editor, event);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zv
