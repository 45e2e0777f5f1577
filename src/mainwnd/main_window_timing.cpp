// The timing tools of the main window: nudging the caret line's tag and replaying the caret
// line, run from the editor's keys and the context menu.
#include <QMenu>

#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/replay_start.h"
#include "lyric/tag_nudge.h"
#include "mainwnd/logic/timing_commands.h"
#include "mainwnd/main_window.h"
#include "mainwnd/popup_menu.h"
#include "mainwnd/transport.h"

namespace zv {

bool CMainWnd::OnTimingCommand(int id) {
  if (const int milliseconds = NudgeMilliseconds(id)) {
    HidePreview();
    NudgeTimeTag(*editor_, milliseconds);
    editor_->setFocus();
    return true;
  }
  if (id == ID_REPLAY_LINE) {
    ReplayCaretLine();
    return true;
  }
  return false;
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
  FillMenu(menu, TimingMenuItems(), [](int) { return MenuItemState{}; });
}

}  // namespace zv
