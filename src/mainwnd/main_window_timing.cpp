// The timing tools of the main window: nudging the caret line's tag, replaying the caret line,
// the playback speed, the reaction-time calibration and the keyboard reference, run from the
// editor's keys and the context menu.
#include <QLabel>
#include <QMenu>

#include "document/timing_settings.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/replay_start.h"
#include "lyric/tag_nudge.h"
#include "mainwnd/dialogs/reaction_calibration_dlg.h"
#include "mainwnd/keyboard_reference_wnd.h"
#include "mainwnd/logic/timing_commands.h"
#include "mainwnd/main_window.h"
#include "mainwnd/popup_menu.h"
#include "mainwnd/transport.h"
#include "mainwnd/word_mode.h"
#include "platform/file/app_dir.h"

namespace zv {

bool CMainWnd::OnTimingCommand(int id) {
  if (const int milliseconds = NudgeMilliseconds(id)) {
    HidePreview();
    NudgeTimeTag(*editor_, milliseconds);
    editor_->setFocus();
    return true;
  }
  if (const double speed = SpeedOfCommand(id, transport_->Speed())) {
    transport_->SetSpeed(speed);
    SavePlaybackSpeed(configPath_, speed);
    return true;  // like the transport, it leaves the keyboard where it is
  }
  switch (id) {
    case ID_REPLAY_LINE:
      ReplayCaretLine();
      return true;
    case ID_CALIBRATE_REACTION:
      CalibrateReaction();
      editor_->setFocus();
      return true;
    case ID_REACTION_INFO:
      return true;
    case ID_KEYBOARD_REFERENCE:
      ShowKeyboardReference();
      return true;
    default:
      return false;
  }
}

void CMainWnd::SetUpTimingTools() {
  document_.SetReactionMs(LoadReactionMs(configPath_));
  transport_->SetSpeed(LoadPlaybackSpeed(configPath_));
  transport_->TimeDisplay()->setToolTip(QString::fromUtf8(kSpeedKeysTip));
}

void CMainWnd::CalibrateReaction() {
  // The clicks need the ear to themselves.
  if (transport_->Flags().pause) transport_->Pause();
  CReactionCalibrationDlg dialog(this, ApplicationDirectory() + "clicks.wav", audio_);
  if (dialog.exec() != QDialog::Accepted) return;
  SaveReactionMs(configPath_, dialog.ReactionMs());
  document_.SetReactionMs(dialog.ReactionMs());
}

void CMainWnd::ShowKeyboardReference() {
  auto* reference = findChild<CKeyboardReferenceWnd*>();
  if (!reference) reference = new CKeyboardReferenceWnd(this);
  reference->show();
  reference->raise();
  reference->activateWindow();
}

void CMainWnd::ReplayCaretLine() {
  const TransportFlags& flags = transport_->Flags();
  const bool songOpen = flags.play || flags.pause;
  const std::optional<int> start = ReplayStartCentiseconds(*editor_, editor_->LineFromChar(-1));
  if (!songOpen || !start) return;
  transport_->Play();
  wrapper_.Seek(*start / 100.0);
}

void CMainWnd::FillTimingMenu(QMenu& menu) const {
  menu.addSeparator();
  const int speed = CommandOfSpeed(transport_->Speed());
  const bool wordMode = wordMode_->On();
  FillMenu(menu, TimingMenuItems(document_.ReactionMs()), [speed, wordMode](int id) {
    return MenuItemState{id != ID_REACTION_INFO, id == speed || (id == ID_WORD_MODE && wordMode)};
  });
}

}  // namespace zv
