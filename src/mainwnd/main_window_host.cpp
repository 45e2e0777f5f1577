// The hand-over of a song and its lyric from the host player: the message, the import question
// it leads to, and bringing the window forward for a second start.
#include <QWidget>

#include "document/prompter.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/host_handover.h"
#include "mainwnd/main_window.h"

namespace zv {

bool CMainWnd::OnCopyData(const std::string& bytes) {
  if (!ShouldOfferImport(bytes, {session_.hostMode != 0, session_.currentSong, session_.currentLyric})) return false;
  const HandoverPair pair = *ParseHandoverPayload(bytes);
  session_.incomingSong = pair.song;
  session_.incomingLyric = pair.lyric;
  PostMessage(this, WM_HOST_IMPORT, 0, 0);
  return true;
}

void CMainWnd::OnHostImport() {
  const bool hasText = editor_->GetTextLength() > 0;
  if (prompter_->ShowMessage(ImportQuestion(hasText), kImportCaption, MessageButtons::YesNo, MessageIcon::None) !=
      MessageAnswer::Yes)
    return;

  // The import goes on whatever the save did.
  if (session_.hostMode) {
    document_.SaveLyric();
  } else if (editor_->GetModify()) {
    HidePreview();
    document_.SaveLyricAs();
  }
  session_.currentSong = session_.incomingSong;
  session_.currentLyric = session_.incomingLyric;
  session_.hostMode = 1;
  Control(IDC_UPLOAD)->setEnabled(false);
  if (!session_.currentSong.empty() && !session_.currentLyric.empty()) {
    if (document_.SetSong(session_.currentSong)) document_.LoadLyric(session_.currentLyric);
  }
}

void CMainWnd::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

}  // namespace zv
