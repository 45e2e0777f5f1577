#pragma once
// The main window "Zarvo歌词编辑器": the application's only top-level window. It holds the
// lyric editor, the preview pane, the player, the transport, the toolbar and the metadata fields,
// and routes every command, key and private message to the lyric document and the transport.
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "document/config.h"
#include "document/lyric_document.h"
#include "lyric/header.h"
#include "mainwnd/host_session.h"
#include "mainwnd/logic/commands.h"
#include "mainwnd/player/player_wrapper.h"
#include "platform/messages/messages.h"
#include "platform/player/ocx_player.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace zv {

class CPreviewPane;
class FindReplaceController;
class CSyntaxRichEditCtrl;
class Transport;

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
  // The enable state of every command, from the editor, transport and host mode as they are now.
  CommandState CurrentCommandState() const;
  // Brings the toolbar and the upload button up to date; runs whenever the event loop goes idle.
  void UpdateCommandUi();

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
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
  void ShowContextMenu(const QPoint& position);
  void Upload();
  QLineEdit* FieldEdit(int code) const;

  HostSession& session_;
  std::unique_ptr<Prompter> ownPrompter_;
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
  bool previewCommandEnabled_ = true;
  bool canPaste_ = false;
  bool initialised_ = false;
  int previewTimer_ = 0;
};

}  // namespace zv
