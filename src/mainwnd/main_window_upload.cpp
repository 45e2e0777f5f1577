// The upload button: while an upload runs the button is off and the status row says so; the
// worker's result arrives as WM_UPLOAD_RESULT.
#include <QLabel>

#include <algorithm>

#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"

namespace zv {

void CMainWnd::Upload() {
  if (upload_.Start(document_, *this)) ShowUploadRunning(true);
}

void CMainWnd::OnUploadResult(bool success) {
  upload_.End();
  ShowUploadRunning(false);
  upload_.ShowOutcome(success);
}

void CMainWnd::ShowUploadRunning(bool running) {
  ShowCaretLine();
  auto* status = static_cast<QLabel*>(Control(IDC_SECOND_LABEL));
  // The row's label is narrower than the text: it grows to show the text whole.
  if (running) status->resize(std::max(status->width(), status->sizeHint().width()), status->height());
  UpdateCommandUi();
}

}  // namespace zv
