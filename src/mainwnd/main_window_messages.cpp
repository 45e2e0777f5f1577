// The private messages that reach the main window: from the player wrapper, the editor, the
// sliders, the lyric document and the upload worker.
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/main_window.h"
#include "mainwnd/preview_pane.h"
#include "mainwnd/transport.h"

namespace zv {

// Every message returns 0, whether it is handled or not.
LRESULT CMainWnd::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PLAYER_STATE:
      transport_->OnPlayerState(static_cast<int>(wParam));
      return 0;
    case WM_PLAYER_INFO:
      // For WM_PLAYER_INFO, wParam picks the payload: the four metadata fields carry a text
      // pointer in lParam, the duration is whole seconds in lParam itself, and the position is a
      // pointer to a double.
      switch (wParam) {
        case kTitleField:
        case kArtistField:
        case kAlbumField:
        case kEditorField:
          ShowField(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
          break;
        case PlayerWrapper::kInfoDuration:
          transport_->OnDuration(static_cast<int>(lParam));
          break;
        case PlayerWrapper::kInfoPosition:
          // The double lives only during the sender's call, so it is read here at once; the
          // transport's centisecond time then drives the preview.
          preview_->Paint(transport_->OnPosition(*reinterpret_cast<const double*>(lParam)).Centiseconds());
          break;
        default:
          break;
      }
      return 0;
    case WM_EDITOR_COMMAND:
      OnEditorCommand(static_cast<int>(lParam));
      return 0;
    case WM_UPLOAD_RESULT:
      OnUploadResult(wParam != 0);
      return 0;
    case WM_SLIDER_MOVED:
      transport_->OnSliderMoved(reinterpret_cast<const void*>(lParam), wParam != 0);
      // After a slider drag the keyboard goes back to the editor.
      editor_->setFocus();
      return 0;
    case WM_HOST_IMPORT:
      OnHostImport();
      return 0;
    default:
      return 0;
  }
}

}  // namespace zv
