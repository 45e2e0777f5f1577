// The main window's waveform strip: shown and hidden from the editor's context menu (remembered
// in config.ini), placed under the position slider at the top of the editor's room, fed with the
// lyric's changes and caret line, and acting on the player and the editor.
#include <QMenu>

#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
#include "mainwnd/waveform_strip.h"
#include "waveform/strip_settings.h"

namespace zv {
namespace {

constexpr int kStripGap = 2;  // between the strip and the editor below it

}  // namespace

void CMainWnd::SetUpWaveform() {
  CWaveformStrip::Hooks hooks;
  hooks.songPath = [this] { return document_.SongPath(); };
  hooks.position = [this] { return wrapper_.CurrentPosition(); };
  hooks.duration = [this] { return wrapper_.Duration(); };
  hooks.seek = [this](double seconds) {
    const TransportFlags& flags = transport_->Flags();
    if (flags.play || flags.pause) wrapper_.Seek(seconds);
  };
  hooks.showLine = [this](int line) {
    HidePreview();
    const long start = editor_->LineIndex(line);
    editor_->SetSel(start, start);
    editor_->ScrollCaret();
    editor_->setFocus();
  };
  waveform_ = new CWaveformStrip(this, *editor_, std::move(hooks));
  waveform_->setVisible(LoadShowWaveform(configPath_));
  connect(editor_, &QPlainTextEdit::textChanged, waveform_, [this] { waveform_->TextChanged(); });
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, waveform_,
          [this] { waveform_->SetCaretLine(editor_->LineFromChar(-1)); });
  waveform_->SetCaretLine(editor_->LineFromChar(-1));
}

bool CMainWnd::OnWaveformCommand(int id) {
  if (id != ID_SHOW_WAVEFORM) return false;
  const bool shown = waveform_->isHidden();
  SaveShowWaveform(configPath_, shown);
  waveform_->setVisible(shown);
  LayoutOnSize();
  return true;
}

void CMainWnd::FillWaveformMenu(QMenu& menu) const {
  menu.addSeparator();
  QAction* action = menu.addAction(QString::fromUtf8(kShowWaveformText));
  action->setData(ID_SHOW_WAVEFORM);
  action->setCheckable(true);
  action->setChecked(!waveform_->isHidden());
}

Rect CMainWnd::PlaceWaveform(Rect pane) const {
  // The strip takes its height from the editor; the window and everything else keep their places.
  if (!waveform_ || waveform_->isHidden()) return pane;
  PlaceControl(waveform_, {pane.left, pane.top, pane.right, pane.top + CWaveformStrip::kHeight});
  pane.top += CWaveformStrip::kHeight + kStripGap;
  return pane;
}

}  // namespace zv
