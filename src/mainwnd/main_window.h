#pragma once
// The main window "Zarvo歌词编辑器": the application's only top-level window. It holds the
// lyric editor, the preview pane, the player, the transport, the toolbar and the metadata fields,
// and routes every command, key and private message to the lyric document and the transport.
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/config.h"
#include "document/lyric_document.h"
#include "lyric/header.h"
#include "mainwnd/host_session.h"
#include "mainwnd/logic/commands.h"
#include "mainwnd/logic/rect.h"
#include "mainwnd/player/player_wrapper.h"
#include "mainwnd/upload/upload_command.h"
#include "platform/messages/messages.h"
#include "platform/player/ocx_player.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace zv {

class CPreviewPane;
class CWordMode;
class MainWindowSkin;
class FindReplaceController;
class CSyntaxRichEditCtrl;
class Transport;
class CWaveformStrip;

class CMainWnd : public QWidget, public MessageTarget, public HeaderFields {
 public:
  // Builds and sets up the window (hidden until shown). `prompter` answers the document's
  // questions; null means real dialogs. A valid song/lyric pair in `session` is opened.
  explicit CMainWnd(HostSession& session, Prompter* prompter = nullptr,
                    AudioOutput audio = AudioOutput::kDefault);
  ~CMainWnd() override;

  LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
  void ShowField(int code, const std::string& ansi) override;
  std::string FieldText(int code) const override;

  // A command of the toolbar, the menus or a button.
  void OnCommand(int id);
  // Opens a file given on the command line, dropped on the window or picked from the recent
  // lyrics: a song opens with its lyric of the same name when there is one, anything else opens
  // as a lyric; modified text is asked about first, as the open commands do.
  void OpenGivenFile(const std::string& path);
  // The recently used lyric files, newest first.
  const std::vector<std::string>& RecentLyrics() const { return recentLyrics_; }
  // The enable state of every command, from the editor, transport and host mode as they are now.
  CommandState CurrentCommandState() const;
  // Brings the toolbar and the upload button up to date; runs whenever the event loop goes idle.
  void UpdateCommandUi();

  // A hand-over from the host player or a second start: the bytes of "song|lyric", read up to
  // their NUL. True when it posted the import question (WM_HOST_IMPORT), which runs later from
  // the event loop; false when the bytes name no pair or the very pair in hand in host mode.
  bool OnCopyData(const std::string& bytes);
  // Shows the window and brings it to the front, as a second start asks.
  void BringToFront();

  // The drop-down menu of the sort (32789) or insert (32790) button, freshly filled.
  void FillDropDownMenu(int buttonId, QMenu& menu) const;
  // The editor's context menu, freshly filled.
  void FillContextMenu(QMenu& menu) const;

  QWidget* Control(int id) const;
  QAction* CommandAction(int id) const;
  CSyntaxRichEditCtrl* Editor() const { return editor_; }
  LyricDocument& Document() { return document_; }
  PlayerWrapper& Player() { return wrapper_; }
  Transport& TransportControls() { return *transport_; }
  FindReplaceController& FindReplace() const { return *findReplace_; }
  bool PreviewVisible() const;
  // The waveform strip (main_window_waveform.cpp); hidden unless the user shows it.
  CWaveformStrip* WaveformStrip() const { return waveform_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void CreateControls();
  void CreateToolbar();
  void ApplyRuntimeLayout();
  void LayoutOnSize();
  void SetUp();
  void ShowPreview();
  void HidePreview();
  void OnEditorCommand(int code);
  // The timing tools (main_window_timing.cpp): false when `id` is none of theirs.
  bool OnTimingCommand(int id);
  void SetUpTimingTools();
  void ReplayCaretLine();
  void CalibrateReaction();
  void ShowKeyboardReference();
  void FillTimingMenu(QMenu& menu) const;
  // The waveform strip (main_window_waveform.cpp): false when `id` is not its command.
  bool OnWaveformCommand(int id);
  void SetUpWaveform();
  void FillWaveformMenu(QMenu& menu) const;
  // Puts the strip, when shown, at the top of the editor's rectangle; the rest is the editor's.
  Rect PlaceWaveform(Rect pane) const;
  void ShowContextMenu(const QPoint& position);
  // The file in view: the title row, the caption and the status row brought up to date, and a
  // lyric that has just come into view put first in the recent list.
  void ShowFileInView();
  void ShowCaretLine();
  void OpenRecentLyric(int id);
  void AddRecentLyricsMenu(QMenu& menu, bool enabled) const;
  void Upload();
  void OnHostImport();
  void OnUploadResult(bool success);
  void ShowUploadRunning(bool running);
  QLineEdit* FieldEdit(int code) const;
  // Puts `widget` at the client rectangle `r`.
  void PlaceControl(QWidget* widget, const Rect& r) const;

  HostSession& session_;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* const prompter_;  // the given one, or ownPrompter_
  const std::string configPath_;  // the document's settings and the insert preset
  ConfigFileSettings settings_;
  const AudioOutput audio_;
  COcx_player player_;
  PlayerWrapper wrapper_;
  LyricDocument document_;
  std::map<int, QWidget*> controls_;
  std::map<int, QAction*> actions_;
  QToolBar* toolbar_ = nullptr;
  CSyntaxRichEditCtrl* editor_ = nullptr;
  CPreviewPane* preview_ = nullptr;
  FindReplaceController* findReplace_ = nullptr;  // a child of the window
  std::unique_ptr<Transport> transport_;
  MainWindowSkin* skin_ = nullptr;  // a child of the window
  CWordMode* wordMode_ = nullptr;       // a child of the window
  CWaveformStrip* waveform_ = nullptr;  // a child of the window
  bool previewCommandEnabled_ = true;
  bool canPaste_ = false;
  bool initialised_ = false;
  int previewTimer_ = 0;
  std::vector<std::string> recentLyrics_;
  std::string lyricInView_;
  UploadCommand upload_;  // the last member: an upload in flight is given up first
};

}  // namespace zv
