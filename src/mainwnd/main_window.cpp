/*
 * Builds the main window and keeps it laid out. The constructor fills controls_ with every widget
 * under its control id. SetUp then lays them out, creates the toolbar into actions_, binds the
 * player, hands the editor to the document and opens a song/lyric pair named by the session.
 * Layout, skin and field access all find widgets through Control(id), so a widget must be
 * registered before SetUp runs. After setup, a resize re-runs the layout, a timer repaints the
 * preview at the transport's position, Escape leaves the preview and a close saves the lyric
 * through the document.
 */
#include "mainwnd/main_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include "document/recent_lyrics.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/time_tag.h"
#include "mainwnd/encoding_status.h"
#include "mainwnd/word_mode.h"
#include "mainwnd/dialogs/find_replace_controller.h"
#include "mainwnd/file_drop.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/layout.h"
#include "mainwnd/main_window_look.h"
#include "mainwnd/main_window_skin.h"
#include "mainwnd/preview_pane.h"
#include "mainwnd/qt_prompter.h"
#include "mainwnd/toolbar.h"
#include "mainwnd/transport.h"
#include "platform/file/app_dir.h"
#include "platform/qt_text/ansi_qstring.h"
#include "ui/slider_wnd.h"

namespace zv {
namespace {

// How often timerEvent repaints the preview pane from the position label.
constexpr int kPreviewTimerMs = 100;
constexpr int kUndoLimit = 100;
// Starting size, applied in SetUp before the first layout; the minimum size is set separately
// there.
constexpr int kInitialWidth = 760;
constexpr int kInitialHeight = 560;

}  // namespace

// Members are built in declaration order, which this list follows: ownPrompter_ exists before
// prompter_ reads it, configPath_ before settings_ uses it, and wrapper_ and settings_ before
// document_ takes their addresses. A real-dialog prompter is made only when none is given. The
// upload result is posted as WM_UPLOAD_RESULT (1 for success, 0 for failure) rather than handled
// inside the callback, so it is dealt with later from the event loop.
CMainWnd::CMainWnd(HostSession& session, Prompter* prompter, AudioOutput audio)
    : session_(session),
      ownPrompter_(prompter ? nullptr : std::make_unique<QtPrompter>(this)),
      prompter_(prompter ? prompter : ownPrompter_.get()),
      configPath_(ConfigPath()),
      settings_(configPath_),
      audio_(audio),
      player_(audio),
      document_(&wrapper_, this, prompter_, &settings_),
      upload_(*prompter_, configPath_,
              [this](bool success) { PostMessage(this, WM_UPLOAD_RESULT, success ? 1 : 0, 0); }) {
  // Controls come first because SetUp places, skins and wires the widgets that CreateControls puts
  // in controls_.
  CreateControls();
  SetUp();
}

CMainWnd::~CMainWnd() {
  // A zero id means the timer was never started.
  if (previewTimer_) killTimer(previewTimer_);
}

void CMainWnd::CreateControls() {
  setWindowTitle(QString::fromUtf8(kProductTitle));
  setWindowIcon(ApplicationIcon());
  ApplyMainWindowLook(*this);

  auto addLabel = [this](int id, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    controls_[id] = label;
    return label;
  };
  // These pieces of the title and status rows start with no text; ShowFileInView fills the middle
  // title and ShowCaretLine fills the second label.
  for (int id : {IDC_TITLE_LEFT, IDC_TITLE_MIDDLE, IDC_TITLE_BITMAP, IDC_TITLE_UNDER_CLOSE, IDC_TITLE_RIGHT_EDGE,
                 IDC_STATUS_LEFT, IDC_STATUS_RIGHT, IDC_STATUS_RIGHT_BORDER, IDC_SECOND_LABEL})
    addLabel(id, "");
  addLabel(IDC_LABEL_ARTIST, "歌手");
  addLabel(IDC_LABEL_TITLE, "歌名");
  addLabel(IDC_LABEL_ALBUM, "专辑");
  addLabel(IDC_LABEL_EDITOR, "编辑");
  for (int id : {IDC_SEPARATOR, IDC_STATUS_UPPER_LINE, IDC_STATUS_BOTTOM_LINE}) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    controls_[id] = line;
  }
  for (int id : {IDC_EDIT_ARTIST, IDC_EDIT_TITLE, IDC_EDIT_ALBUM, IDC_EDIT_EDITOR}) {
    auto* field = new QLineEdit(this);
    // Only the user's edits count as a change; the fields filled from a file or the player do not.
    connect(field, &QLineEdit::textEdited, this, [this] { document_.HeaderFieldEdited(); });
    controls_[id] = field;
  }

  // Each button's click goes through OnCommand with its own control id, the same path the toolbar
  // commands take.
  auto addButton = [this](int id, QPushButton* button) {
    controls_[id] = button;
    connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
  };
  auto* close = new QPushButton(this);
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setFlat(true);
  addButton(IDC_CLOSE, close);
  auto* minimize = new QPushButton(this);
  minimize->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
  minimize->setFlat(true);
  addButton(IDC_MINIMIZE, minimize);
  addButton(IDC_UPLOAD, new QPushButton(QStringLiteral("上传歌词"), this));
  // Clicking these buttons leaves the keyboard with the editor.
  for (int id : {IDC_CLOSE, IDC_MINIMIZE, IDC_UPLOAD}) controls_[id]->setFocusPolicy(Qt::NoFocus);

  editor_ = new CSyntaxRichEditCtrl(this);
  editor_->SetOwner(this);
  controls_[IDC_EDITOR] = editor_;
  // The menu is built fresh by ShowContextMenu on each request, replacing the editor's own.
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor_, &QWidget::customContextMenuRequested, this, &CMainWnd::ShowContextMenu);
  // The title and caption show the modified mark, so they are redrawn whenever the modified state
  // flips.
  connect(editor_->document(), &QTextDocument::modificationChanged, this, &CMainWnd::ShowFileInView);
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &CMainWnd::ShowCaretLine);
  // The line count shown can change without the caret moving, so both signals refresh the caret
  // row.
  connect(editor_, &QPlainTextEdit::blockCountChanged, this, &CMainWnd::ShowCaretLine);
  // Dropped files open as OpenGivenFile opens them; the filter sits on the window and on the
  // editor's viewport, which is where a plain text edit receives drops.
  auto* drops = new FileDropFilter(this, [this](const std::string& path) { OpenGivenFile(path); });
  setAcceptDrops(true);
  installEventFilter(drops);
  editor_->viewport()->installEventFilter(drops);

  // Starts hidden: the preview replaces the editor only while ShowPreview has it on.
  preview_ = new CPreviewPane(this, document_, wrapper_);
  preview_->hide();
  controls_[IDC_PREVIEW] = preview_;
  // Every edit reaches the preview, so it follows the text even while hidden.
  connect(editor_->document(), &QTextDocument::contentsChange, preview_, &CPreviewPane::TextChanged);

  // No pointer is kept; the Qt parent deletes it with the window.
  new CEncodingStatus(this, document_);  // a child of the window, which owns it

  // The transport owns the time display, sliders and sound buttons; registering them in controls_
  // lets the layout and skin place and style them.
  transport_ = std::make_unique<Transport>(this, wrapper_);
  controls_[IDC_TIME_DISPLAY] = transport_->TimeDisplay();
  controls_[IDC_POSITION_LABEL] = transport_->PositionLabel();
  // Word mode works on the position label and the editor, so it must be made after both exist.
  wordMode_ = new CWordMode(this, *transport_->PositionLabel(), *editor_, document_);
  controls_[IDC_POSITION_SLIDER] = transport_->PositionSlider();
  controls_[IDC_VOLUME_SLIDER] = transport_->VolumeSlider();
  controls_[IDC_SOUND_ON] = transport_->SoundOnButton();
  controls_[IDC_SOUND_OFF] = transport_->SoundOffButton();
  connect(transport_->SoundOnButton(), &QPushButton::clicked, this, [this] { editor_->setFocus(); });
  connect(transport_->SoundOffButton(), &QPushButton::clicked, this, [this] { editor_->setFocus(); });

  // Colours go on last, once every control is in the map.
  ApplyControlColours(controls_);
}

void CMainWnd::CreateToolbar() {
  // The toolbar bitmap is read from the application directory. Each created action lands in
  // actions_, its clicks go to OnCommand, and drop-down buttons fill their menus through
  // FillDropDownMenu on demand.
  toolbar_ = CreateCommandToolbar(this, QString::fromStdString(ApplicationDirectory() + "res/Toolbar22.bmp"),
                                  actions_, [this](int id) { OnCommand(id); },
                                  [this](int id, QMenu& menu) { FillDropDownMenu(id, menu); });
}

void CMainWnd::SetUp() {
  // The size is set before any layout so the first placement uses the intended client area.
  resize(kInitialWidth, kInitialHeight);
  skin_ = new MainWindowSkin(*this);
  // Places only the controls that exist so far; the toolbar and metadata band wait for
  // LayoutOnSize once initialised_ is set.
  ApplyRuntimeLayout();
  CreateToolbar();
  skin_->AttachToControls([this](int id) { return Control(id); });

  wrapper_.Bind(this, &player_, 1);
  document_.SetUp();
  document_.AttachEditor(editor_);
  SetUpTimingTools();
  SetUpWaveform();
  findReplace_ = new FindReplaceController(*editor_, ApplicationDirectory() + "ding.wav", this);

  // The id is kept so timerEvent can tell this timer apart and the destructor can stop it.
  previewTimer_ = startTimer(kPreviewTimerMs);
  initialised_ = true;
  // The first full layout: LayoutOnSize returns early until initialised_ is true, because it uses
  // toolbar_, which exists only after CreateToolbar.
  LayoutOnSize();

  editor_->SetUndoLimit(kUndoLimit);
  editor_->setFocus();
  transport_->SetUp();
  setMinimumSize(kMinTrackWidth, kMinTrackHeight);
  // Uploading is off while the lyric came from the host player.
  controls_[IDC_UPLOAD]->setEnabled(!session_.hostMode);

  // CanPaste is cached and refreshed only when the clipboard changes, so CurrentCommandState,
  // which runs each time the event loop goes idle, does not ask the editor every time.
  canPaste_ = editor_->CanPaste();
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { canPaste_ = editor_->CanPaste(); });
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &CMainWnd::UpdateCommandUi);

  // Loaded before the session pair opens and before ShowFileInView, which puts the lyric in view
  // first and writes the list back.
  recentLyrics_ = LoadRecentLyrics(configPath_);
  // The lyric is read only when both names are given and SetSong accepts the song.
  if (!session_.currentSong.empty() && !session_.currentLyric.empty() && document_.SetSong(session_.currentSong)) {
    // A lyric that could not be read (the user has been told) is not the lyric in hand: the
    // session keeps naming the file that a close writes to, as the document does.
    if (!document_.LoadLyric(session_.currentLyric)) session_.currentLyric = document_.LyricPath();
  }
  // Brings the title, caption, caret row and commands in line with whatever opened, as the signals
  // do from then on.
  ShowFileInView();
  ShowCaretLine();
  UpdateCommandUi();
}

void CMainWnd::PlaceControl(QWidget* widget, const Rect& r) const {
  // Layout rectangles are in client pixels; the client area lies inside the drawn frame.
  const QPoint origin = contentsRect().topLeft();
  widget->setGeometry(origin.x() + r.left, origin.y() + r.top, r.Width(), r.Height());
}

void CMainWnd::ApplyRuntimeLayout() {
  // RuntimeLayout gives a rectangle per control id for this client size; ids without a widget in
  // the map are skipped.
  const QSize client = contentsRect().size();
  for (const ControlRect& control : RuntimeLayout(client.width(), client.height())) {
    if (QWidget* widget = Control(control.id)) PlaceControl(widget, control.rect);
  }
}

void CMainWnd::LayoutOnSize() {
  if (!initialised_) return;
  const int w = contentsRect().width();
  const int b = contentsRect().height();
  ApplyRuntimeLayout();
  // The toolbar spans the width at its own hinted height.
  PlaceControl(toolbar_, ToolbarRect(w, toolbar_->sizeHint().height()));

  // The metadata fields and the upload button fill a band whose height decides where the editor
  // area starts.
  const MetadataBand band = LayoutMetadataBand(w, b);
  for (const ControlRect& field : band.fields) PlaceControl(Control(field.id), field.rect);
  PlaceControl(Control(IDC_UPLOAD), band.uploadButton);
  // The editor and the preview get the same rectangle, since only one of them is visible at a
  // time.
  const Rect pane = PlaceWaveform(EditorRect(w, b, band.height));
  PlaceControl(editor_, pane);
  PlaceControl(preview_, pane);
}

QWidget* CMainWnd::Control(int id) const {
  auto it = controls_.find(id);
  // find rather than operator[], so an unknown id gives null without adding an entry to the map.
  return it == controls_.end() ? nullptr : it->second;
}

QAction* CMainWnd::CommandAction(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

bool CMainWnd::PreviewVisible() const { return preview_->isVisible(); }

// Any code other than the four header fields gives null, so ShowField ignores it and FieldText
// returns an empty string.
QLineEdit* CMainWnd::FieldEdit(int code) const {
  switch (code) {
    case kTitleField: return static_cast<QLineEdit*>(Control(IDC_EDIT_TITLE));
    case kArtistField: return static_cast<QLineEdit*>(Control(IDC_EDIT_ARTIST));
    case kAlbumField: return static_cast<QLineEdit*>(Control(IDC_EDIT_ALBUM));
    case kEditorField: return static_cast<QLineEdit*>(Control(IDC_EDIT_EDITOR));
    default: return nullptr;
  }
}

void CMainWnd::ShowField(int code, const std::string& ansi) {
  if (QLineEdit* edit = FieldEdit(code)) edit->setText(AnsiToQString(ansi));
}

std::string CMainWnd::FieldText(int code) const {
  QLineEdit* edit = FieldEdit(code);
  return edit ? QStringToAnsi(edit->text()) : std::string();
}

void CMainWnd::ShowPreview() {
  // The preview takes the editor's place and the keyboard, and the preview command stays off until
  // HidePreview.
  document_.SetPreviewOn(true);
  editor_->hide();
  preview_->show();
  preview_->setFocus();
  previewCommandEnabled_ = false;
  // When the transport would accept Play, playback starts so the preview has something to follow.
  if (transport_->Flags().play) transport_->Play();
}

// Commands call this whether or not the preview is shown; it then just re-shows the editor and
// re-enables the preview command.
void CMainWnd::HidePreview() {
  document_.SetPreviewOn(false);
  editor_->show();
  preview_->hide();
  previewCommandEnabled_ = true;
}

void CMainWnd::closeEvent(QCloseEvent* event) {
  // The lyric is saved on the way out; only a save that could not be written keeps the window.
  if (document_.SaveBeforeClose(session_.hostMode != 0))
    event->accept();
  else
    event->ignore();
}

void CMainWnd::keyPressEvent(QKeyEvent* event) {
  // F10 and Escape are consumed here; every other key gets the default handling.
  switch (event->key()) {
    case Qt::Key_F10:
      // The editor turns F10 into the same command itself; elsewhere in the window it lands here.
      if (QApplication::focusWidget() != editor_) OnCommand(ID_REPLACE_TAG);
      return;
    case Qt::Key_Escape:
      // Outside the preview Escape does nothing, and it is still not passed on.
      if (preview_->isVisible()) {
        HidePreview();
        editor_->setFocus();
      }
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void CMainWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole window is filled on each paint; child widgets draw over it.
  painter.fillRect(rect(), kBackgroundColor);
}

void CMainWnd::resizeEvent(QResizeEvent*) {
  // LayoutOnSize itself ignores resizes that arrive before setup is done.
  LayoutOnSize();
  // After a resize the keyboard goes back to the lyric: to the editor, or to the preview while
  // it stands in the editor's place (so nothing is typed into the hidden text).
  if (initialised_) (preview_->isVisible() ? static_cast<QWidget*>(preview_) : editor_)->setFocus();
}

void CMainWnd::timerEvent(QTimerEvent* event) {
  // Other timers go to the default handler.
  if (event->timerId() != previewTimer_) return QWidget::timerEvent(event);
  // The preview follows the time the position label shows, read back from its text and turned into
  // centiseconds, so it matches what the user reads.
  const QString label = transport_->PositionLabel()->text();
  preview_->Paint(TimeTagToCentiseconds(label.toStdString()));
}

}  // namespace zv
