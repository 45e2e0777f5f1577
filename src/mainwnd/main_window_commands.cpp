// The main window's commands: what each one does, when it is enabled, and the menus that
// offer them.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

#include "document/preset/preset_insertion.h"
#include "document/recent_lyrics.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/dialogs/adjust_time_stamp_dlg.h"
#include "mainwnd/dialogs/find_replace_controller.h"
#include "mainwnd/dialogs/insert_setup_dlg.h"
#include "mainwnd/encoding_status.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/file_in_view.h"
#include "mainwnd/logic/timing_commands.h"
#include "mainwnd/main_window.h"
#include "mainwnd/popup_menu.h"
#include "mainwnd/transport.h"
#include "mainwnd/word_mode.h"

namespace zv {

// Recent-lyric ids are caught before the switch, which works on ToolbarTwin(id); the default
// branch passes the raw id on. Cases that break end by refreshing the file in view and giving the
// editor the keyboard, while cases that return leave the focus where they put it.
void CMainWnd::OnCommand(int id) {
  // The recent ids run from ID_RECENT_LYRIC_FIRST for kRecentLyricCount ids; the first one is the
  // newest lyric.
  if (id >= ID_RECENT_LYRIC_FIRST && id < ID_RECENT_LYRIC_FIRST + static_cast<int>(kRecentLyricCount)) {
    OpenRecentLyric(id);
    return;
  }
  switch (ToolbarTwin(id)) {
    case ID_RETURN:
    case IDC_CLOSE:
      // The window closes through closeEvent, which keeps it open when the save could not be
      // written.
      close();
      return;
    case IDC_MINIMIZE:
      showMinimized();
      return;
    case IDC_UPLOAD:
      Upload();
      break;
    case ID_OPEN_SONG:
      HidePreview();
      document_.OpenSong();
      break;
    case ID_OPEN_LYRIC:
      HidePreview();
      document_.OpenLyric();
      break;
    case ID_PREVIEW:
      ShowPreview();
      return;  // the preview keeps the focus
    case ID_SAVE:
      HidePreview();
      document_.SaveLyricAs();
      break;
    case ID_PLAY: transport_->Play(); break;
    case ID_PAUSE: transport_->Pause(); break;
    case ID_STOP: transport_->Stop(); break;
    case ID_FAST_REVERSE: transport_->FastReverse(); break;
    case ID_FAST_FORWARD: transport_->FastForward(); break;
    case ID_ADD_TAG:
      HidePreview();
      // Word mode gets the tag command first; only when it declines does the document handle it.
      if (!wordMode_->RunTagCommand(ID_ADD_TAG)) document_.AddTimeTag();
      break;
    case ID_REPLACE_TAG:
      HidePreview();
      if (!wordMode_->RunTagCommand(ID_REPLACE_TAG)) document_.ReplaceTimeTag();
      break;
    case ID_DELETE_TAG:
      HidePreview();
      if (!wordMode_->RunTagCommand(ID_DELETE_TAG)) document_.DeleteTimeTag();
      break;
    case ID_CUT:
      HidePreview();
      editor_->Cut();
      break;
    case ID_COPY:
      HidePreview();
      editor_->Copy();
      break;
    case ID_PASTE:
      HidePreview();
      editor_->Paste();
      break;
    case ID_UNDO:
      HidePreview();
      // Undo and redo run only when there is a step to take.
      if (editor_->CanUndo()) editor_->Undo();
      break;
    case ID_REDO:
      HidePreview();
      if (editor_->CanRedo()) editor_->Redo();
      break;
    case ID_SORT:
      HidePreview();
      // The sort button sorts in the mode derived from the document's stored sort mode, while the
      // two menu items ask for 1 and 2 outright.
      document_.SortLyric(SortButtonMode(document_.SortMode()));
      break;
    case ID_SORT_COMPRESSED:
      HidePreview();
      document_.SortLyric(1);
      break;
    case ID_SORT_EXPANDED:
      HidePreview();
      document_.SortLyric(2);
      break;
    case ID_INSERT_INFO:
      HidePreview();
      InsertStoredPreset(*editor_, configPath_);
      break;
    case ID_SET_INSERT_INFO:
      HidePreview();
      RunInsertSetupCommand(this, configPath_);
      break;
    case ID_FIND:
      HidePreview();
      editor_->setFocus();
      findReplace_->ShowFind();
      return;  // the dialog has the focus
    case ID_REPLACE:
      HidePreview();
      findReplace_->ShowReplace();
      return;
    case ID_WORD_MODE:
      wordMode_->Toggle();
      break;
    case ID_NEW_LINE_AFTER_MODIFY:
      // Flips the setting between 1 and 0.
      document_.SetNewLineAfterModify(document_.NewLineAfterModify() ? 0 : 1);
      break;
    case ID_SELECT_ALL:
      editor_->SelectAll();
      break;
    case ID_SHIFT_EARLIER:
      // Both shifts move every time tag by the same fixed step, with opposite signs.
      document_.ShiftAllTimeTags(-500.0);
      return;  // the shifts neither leave the preview nor move the focus
    case ID_SHIFT_LATER:
      document_.ShiftAllTimeTags(500.0);
      return;
    case ID_SHIFT_BY_OFFSET: {
      CZvAdjustTimeStampDlg dialog(this);
      // The tags move only when the dialog is accepted, by the offset it returns.
      if (dialog.exec() == QDialog::Accepted) document_.ShiftAllTimeTags(dialog.Offset());
      return;
    }
    default:
      // Timing-tool and waveform ids are tried next, then the save-encoding commands; any other id
      // only refreshes the view.
      if (OnTimingCommand(id) || OnWaveformCommand(id)) return;
      if (std::optional<FileEncoding> encoding = SaveEncodingOfCommand(id)) document_.SetSaveEncoding(*encoding);
      break;
  }
  ShowFileInView();
  editor_->setFocus();
}

void CMainWnd::OnEditorCommand(int code) {
  // Editor key codes 0 to 10 index this table. The 0 at index 5 is never read, because code 5
  // toggles play by itself. For code 8, IsKeyCommandAllowed decides in the current host mode
  // whether ID_ADD_TAG runs.
  static const int kCommands[] = {ID_FIND,         ID_REPLACE,      ID_OPEN_LYRIC, ID_SAVE,
                                  ID_PLAY,         0,               ID_FAST_REVERSE, ID_FAST_FORWARD,
                                  ID_ADD_TAG,      ID_REPLACE_TAG,  ID_DELETE_TAG};
  // A nonzero result names a toolbar command, which runs at once without the table's check.
  if (const int tool = ToolCommandOfEditorCode(code)) {
    OnCommand(tool);
    return;
  }
  if (code < 0 || code > 10) return;
  if (code == 5) {  // F5 toggles
    transport_->TogglePlay();
    editor_->setFocus();
    return;
  }
  if (IsKeyCommandAllowed(kCommands[code], session_.hostMode != 0)) OnCommand(kCommands[code]);
}

CommandState CMainWnd::CurrentCommandState() const {
  // A snapshot of everything the enable rules read, taken fresh on each call.
  CommandState state;
  state.hostMode = session_.hostMode != 0;
  state.modified = editor_->GetModify();
  state.uploadRunning = upload_.Running();
  state.hasText = editor_->GetTextLength() > 0;
  state.previewCommandEnabled = previewCommandEnabled_;
  const TransportFlags& flags = transport_->Flags();
  state.play = flags.play;
  state.pause = flags.pause;
  state.stop = flags.stop;
  state.fastReverse = flags.fastReverse;
  state.fastForward = flags.fastForward;
  long start = 0;
  long end = 0;
  editor_->GetSel(start, end);
  // A selection exists only when its two ends differ.
  state.hasSelection = start != end;
  state.canPaste = canPaste_;
  state.canUndo = editor_->CanUndo();
  state.canRedo = editor_->CanRedo();
  return state;
}

void CMainWnd::UpdateCommandUi() {
  ShowFileInView();  // also after what changes the lyric outside the commands (a hand-over)
  const CommandState state = CurrentCommandState();
  for (const auto& [id, action] : actions_) {
    const bool enabled = IsCommandEnabled(id, state);
    // setEnabled is called only on a change, since this runs every time the event loop goes idle.
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
  }
  QWidget* upload = Control(IDC_UPLOAD);
  const bool uploadEnabled = IsUploadEnabled(state);
  if (upload->isEnabled() != uploadEnabled) upload->setEnabled(uploadEnabled);
}

void CMainWnd::FillDropDownMenu(int buttonId, QMenu& menu) const {
  if (buttonId == ID_SORT) {
    // Every sort item is enabled, and only the item of the current sort mode is checked.
    const int checked = CheckedSortCommand(document_.SortMode());
    FillMenu(menu, SortMenu(), [checked](int id) { return MenuItemState{true, id == checked}; });
  } else if (buttonId == ID_INSERT_INFO) {
    // Insert items take the default state; any other button leaves the menu empty.
    FillMenu(menu, InsertMenu(), [](int) { return MenuItemState{}; });
  }
}

void CMainWnd::FillContextMenu(QMenu& menu) const {
  const CommandState state = CurrentCommandState();
  const bool newLine = document_.NewLineAfterModify() != 0;
  // Items follow the same enable rules as the toolbar; only the new-line item can be checked, and
  // only while that setting is on.
  FillMenu(menu, EditorContextMenu(), [&state, newLine](int id) {
    return MenuItemState{IsCommandEnabled(id, state), id == ID_NEW_LINE_AFTER_MODIFY && newLine};
  });
  // The recent-lyrics submenu is enabled exactly when opening a lyric is.
  AddRecentLyricsMenu(menu, IsCommandEnabled(ID_OPEN_LYRIC, state));
  AppendSaveEncodingMenu(menu, document_.SaveEncoding());
  FillTimingMenu(menu);
  FillWaveformMenu(menu);
}

void CMainWnd::ShowContextMenu(const QPoint&) {
  QMenu menu(this);
  FillContextMenu(menu);
  // A nonzero result is run as a command; zero means nothing was chosen.
  if (const int id = TrackMenu(menu, QCursor::pos())) OnCommand(id);
}

}  // namespace zv
