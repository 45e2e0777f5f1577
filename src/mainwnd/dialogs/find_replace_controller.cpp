#include "mainwnd/dialogs/find_replace_controller.h"

#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/dialogs/find_replace_dialog.h"
#include "platform/qt_text/ansi_qstring.h"
#include "services/sound_player.h"

namespace zv {

FindReplaceController::FindReplaceController(CSyntaxRichEditCtrl& editor, std::string cuePath, QWidget* owner)
    : QObject(owner), editor_(editor), finder_(editor), cuePath_(std::move(cuePath)), owner_(owner) {}

FindReplaceDialog* FindReplaceController::ShowFind() { return Show(true); }

FindReplaceDialog* FindReplaceController::ShowReplace() { return Show(false); }

FindReplaceDialog* FindReplaceController::Show(bool findOnly) {
  auto* dialog = new FindReplaceDialog(findOnly, AnsiToQString(request_.findText), AnsiToQString(request_.replaceText),
                                       request_.options, owner_);
  connect(dialog, &FindReplaceDialog::Notified, this, &FindReplaceController::OnNotified);
  dialog_ = dialog;
  dialog->show();
  // The user asked for the dialog, so it takes the keyboard at once: the search text typed next
  // must not land in the lyric.
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

void FindReplaceController::OnNotified(FindReplaceDialog* dialog, unsigned notification) {
  if (notification == FR_DIALOGTERM) {
    if (dialog == dialog_) dialog_ = nullptr;
    return;
  }
  request_.options = dialog->Options();
  request_.findText = QStringToAnsi(dialog->FindWhat());
  // The find dialog holds no replacement text: the one kept from the last replace dialog stays.
  if (!dialog->IsFindOnly()) request_.replaceText = QStringToAnsi(dialog->ReplaceWith());

  bool found = true;
  if (notification == FR_FINDNEXT) found = FindNext(editor_, finder_, request_);
  if (notification == FR_REPLACE) found = Replace(editor_, finder_, request_);
  if (notification == FR_REPLACEALL) ReplaceAll(editor_, finder_, request_);
  if (found)
    editor_.setFocus();
  else
    SoundPlayer().Play(cuePath_);  // a missing file is silent
}

}  // namespace zv
