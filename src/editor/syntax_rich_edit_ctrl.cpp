/*
 * Adapts QPlainTextEdit to LyricBuffer, where positions are document character offsets and text
 * crosses the boundary as ANSI bytes. Every document change reaches OnContentsChange, which
 * updates the TextMirror copy and records the edit in EditHistory unless recording_ is off or an
 * undo step is open. It also marks the document modified and tells the colorer; replacingAll_
 * skips all of this while ReplaceAllText fills the document. Undo and redo replay stored edits
 * through ReplaceWithoutRecording, and BeginUndoStep/EndUndoStep turn everything in between into
 * one edit by diffing mirror snapshots. Colouring happens for the shown lines just before each
 * paint.
 */
#include "editor/syntax_rich_edit_ctrl.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>

#include "editor/document_text/document_text.h"
#include "editor/edit_stream.h"
#include "editor/editor_font.h"
#include "editor/line_layout.h"
#include "editor/plain_text_fill.h"
#include "editor/scroll_bar_style.h"
#include "editor/utf16_view.h"
#include "lyric/line_decoder.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

// The keys that become WM_EDITOR_COMMAND codes: Ctrl+letter and function keys without Alt, and
// the nudge keys Alt+arrow; the key is processed as usual afterwards.
struct ShortcutKey {
  // A Qt::Key value compared with QKeyEvent::key.
  int key;
  // When true, Control must be held; when false, Control is not checked at all.
  bool withControl;
  // Alt must match exactly: held when true, not held when false.
  bool withAlt;
  // The lParam posted with WM_EDITOR_COMMAND.
  int code;
};
// Searched in order and the first match wins. For example, Ctrl+F gives 0, F5 gives 5 and Alt+Left
// gives kNudgeEarlier100Code.
constexpr ShortcutKey kShortcutKeys[] = {
    {Qt::Key_F, true, false, 0},      {Qt::Key_H, true, false, 1},     {Qt::Key_O, true, false, 2},
    {Qt::Key_S, true, false, 3},      {Qt::Key_P, true, false, 4},     {Qt::Key_F5, false, false, 5},
    {Qt::Key_F7, false, false, 6},    {Qt::Key_F8, false, false, 7},   {Qt::Key_F9, false, false, 8},
    {Qt::Key_F10, false, false, 9},   {Qt::Key_F11, false, false, 10},
    {Qt::Key_Left, false, true, kNudgeEarlier100Code}, {Qt::Key_Down, false, true, kNudgeEarlier10Code},
    {Qt::Key_Up, false, true, kNudgeLater10Code},      {Qt::Key_Right, false, true, kNudgeLater100Code},
    {Qt::Key_F6, false, false, kReplayLineCode},       {Qt::Key_F3, false, false, kSpeedSlowerCode},
    {Qt::Key_F4, false, false, kSpeedFasterCode},      {Qt::Key_F1, false, false, kKeyboardReferenceCode},
    {Qt::Key_W, true, false, kWordModeCode},
};

// Returns the code of the first entry that matches, or -1. Shift is ignored, and Control does not
// block entries that do not need it. So Ctrl+F5 still gives 5, while Alt+F5 gives -1 because Alt
// must match.
int ShortcutCode(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool alt = modifiers & Qt::AltModifier;
  for (const ShortcutKey& shortcut : kShortcutKeys) {
    if (event.key() == shortcut.key && alt == shortcut.withAlt &&
        (!shortcut.withControl || (modifiers & Qt::ControlModifier)))
      return shortcut.code;
  }
  return -1;
}

// Classifies a key press for the history. Backspace and Delete each get their own source, while
// Enter and a printable character or tab count as typed text. Any key whose text is empty or
// unprintable is a Command.
EditHistory::Source SourceOfKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return EditHistory::Source::Backspace;
  if (event.key() == Qt::Key_Delete) return EditHistory::Source::Delete;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return EditHistory::Source::TypedText;
  const QString text = event.text();
  if (!text.isEmpty() && (text[0].isPrint() || text[0] == u'\t')) return EditHistory::Source::TypedText;
  return EditHistory::Source::Command;
}

// Maps an undo step's join to the source it is recorded under; kNever records as Command.
EditHistory::Source SourceOfJoin(UndoJoin join) {
  switch (join) {
    case UndoJoin::kRepeatedNudge:
      return EditHistory::Source::Nudge;
    case UndoJoin::kCompletesStamp:
      return EditHistory::Source::StampCompletion;
    case UndoJoin::kNever:
      break;
  }
  return EditHistory::Source::Command;
}

// The layout is created with the document as its parent and installed on it, and the document is
// parented to owner, so both are deleted with the control.
QTextDocument* DocumentWithLineLayout(QObject* owner) {
  auto* document = new QTextDocument(owner);
  document->setDocumentLayout(new LineLayout(document));
  return document;
}

QString ToDocumentText(std::string_view ansi) { return QString::fromStdU16String(AnsiToDocumentText(ansi)); }

// Reads what the producer supplies as document text, decoding it a line at a time as it arrives
// so that no more than the text itself and one piece are held.
bool ReadDocumentText(const EditStreamCallback& producer, std::FILE* file, QString& text) {
  LineDecoder decoder;
  std::u16string decoded;
  // Converts whatever the decoder produced onto the end of text and empties decoded, so decoded
  // never holds more than one piece's output.
  auto append = [&] {
    const qsizetype start = text.size();
    text.resize(start + static_cast<qsizetype>(decoded.size()));
    WriteAsDocumentText(decoded, reinterpret_cast<char16_t*>(text.data()) + start);
    decoded.clear();
  };
  // Each piece is decoded and appended as soon as it arrives.
  const bool read = ReadThroughProducer(producer, file, [&](std::string_view piece) {
    decoder.Feed(piece, decoded);
    append();
  });
  // On a failed read, text may hold part of the input; both callers return without using it.
  if (!read) return false;
  // Flushes whatever the decoder still holds after the last piece.
  decoder.Finish(decoded);
  append();
  return true;
}

}  // namespace

// colorizer_ and face_ are declared before colorer_, so they are constructed first and colorer_
// can be given them.
CSyntaxRichEditCtrl::CSyntaxRichEditCtrl(QWidget* parent)
    : QPlainTextEdit(parent), face_(ResolveFace(QString::fromStdString(colorizer_.Style(kPlainStyle).face))),
      colorer_(DocumentWithLineLayout(this), colorizer_, face_) {
  setDocument(colorer_.Document());
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (QStyle* style = ScrollBarStyle()) {
    verticalScrollBar()->setStyle(style);
    horizontalScrollBar()->setStyle(style);
  }
  setFrameShape(QFrame::NoFrame);
  // The owner shows its own context menu; QPlainTextEdit's would bypass the undo history.
  setContextMenuPolicy(Qt::CustomContextMenu);
  QFont font(face_);
  font.setPointSizeF(colorizer_.Style(kPlainStyle).size);
  setFont(font);
  // Qt's own undo stack stays off; history_ holds the undo history instead.
  document()->setUndoRedoEnabled(false);
  // Every change, typed or made from code, goes through OnContentsChange.
  connect(document(), &QTextDocument::contentsChange, this, &CSyntaxRichEditCtrl::OnContentsChange);
  // Scrolls the caret into view after each change of the text.
  connect(this, &QPlainTextEdit::textChanged, this, &CSyntaxRichEditCtrl::ensureCursorVisible);
  // The palette that HideSelection(false) puts back.
  shownPalette_ = palette();
}

CSyntaxRichEditCtrl::~CSyntaxRichEditCtrl() {
  // The document is a child, so it outlives the members until QObject's destructor runs.
  // Disconnecting here stops OnContentsChange from running on members that are already destroyed.
  disconnect(document(), &QTextDocument::contentsChange, this, &CSyntaxRichEditCtrl::OnContentsChange);
}

void CSyntaxRichEditCtrl::OnContentsChange(int position, int removed, int added) {
  if (replacingAll_) {
    // ReplaceAllText colours the new text once it shows it, and brings the copy up to date
    // without reading the text back.
    return;
  }
  // The mirror returns the change as removed and added text. An equal pair is a change of formats
  // only, such as colouring, and is ignored.
  TextEdit edit = mirror_.Update(*document(), position, removed, added);
  if (edit.removed == edit.added) return;
  // Not recorded while a replay or an unrecorded replacement runs, nor inside an open undo step,
  // which EndUndoStep records as a whole.
  if (recording_ && stepDepth_ == 0) history_.Record(edit, source_);
  document()->setModified(true);
  const auto [firstShown, lastShown] = ShownLines();
  // The colorer gets the position and added length from the mirror's edit, not Qt's report,
  // together with the shown lines.
  colorer_.OnContentsChange(edit.position, static_cast<int>(edit.added.size()), firstShown, lastShown);
}

std::pair<int, int> CSyntaxRichEditCtrl::ShownLines() const {
  const int first = firstVisibleBlock().blockNumber();
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = std::max(1, std::min(metrics.height(), metrics.lineSpacing()));
  return {first, first + viewport()->height() / lineHeight + 1};
}

void CSyntaxRichEditCtrl::paintEvent(QPaintEvent* event) {
  const auto [firstShown, lastShown] = ShownLines();
  // Brings the colours of the lines about to be drawn up to date before the base class paints
  // them.
  colorer_.ColourShown(firstShown, lastShown);
  QPlainTextEdit::paintEvent(event);
}

bool CSyntaxRichEditCtrl::IsCommandKey(const QKeyEvent& event) { return ShortcutCode(event) >= 0; }

void CSyntaxRichEditCtrl::keyPressEvent(QKeyEvent* event) {
  // Undo and redo go to history_, never to QPlainTextEdit, whose undo is off.
  if (event->matches(QKeySequence::Undo)) {
    Undo();
    return;
  }
  if (event->matches(QKeySequence::Redo)) {
    Redo();
    return;
  }
  const int code = ShortcutCode(*event);
  // The owner handles the posted code later; the key itself still goes through the base handler
  // below.
  if (code >= 0) PostMessage(owner_, WM_EDITOR_COMMAND, reinterpret_cast<WPARAM>(this), code);
  // Tells OnContentsChange how an edit made by this key came about. It is set back to Command
  // afterwards so that edits from code are not taken for typing.
  source_ = SourceOfKey(*event);
  QPlainTextEdit::keyPressEvent(event);
  source_ = EditHistory::Source::Command;
  // A posted key is the owner's; it must not travel on to the parent as well.
  if (code >= 0) event->accept();
}

int CSyntaxRichEditCtrl::GetLineCount() const { return document()->blockCount(); }

int CSyntaxRichEditCtrl::CaretLine() const { return textCursor().blockNumber(); }

QTextCursor CSyntaxRichEditCtrl::CursorAt(long position) const {
  QTextCursor cursor(document());
  // Positions outside 0 to the text length are clamped: -5 gives 0.
  cursor.setPosition(static_cast<int>(std::clamp(position, 0L, GetTextLength())));
  return cursor;
}

long CSyntaxRichEditCtrl::LineIndex(int line) const {
  // -1 means the caret's line; a line number past the end gives -1.
  if (line == -1) line = CaretLine();
  QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() ? block.position() : -1;
}

long CSyntaxRichEditCtrl::LineLength(long position) const {
  // A block's length counts its break, hence minus one.
  if (position != -1) return CursorAt(position).block().length() - 1;
  // Rich-edit rule for -1: the characters outside the selection on the lines it touches, which
  // for a caret is the length of its line.
  const QTextCursor cursor = textCursor();
  const QTextBlock first = document()->findBlock(cursor.selectionStart());
  const QTextBlock last = document()->findBlock(cursor.selectionEnd());
  // Example: lines "abcd" at 0 and "efgh" at 5 with the selection 2 to 7 give 2 before it plus 5 +
  // 5 - 1 - 7 = 2 after it, 4 in all.
  return (cursor.selectionStart() - first.position()) + (last.position() + last.length() - 1 - cursor.selectionEnd());
}

int CSyntaxRichEditCtrl::LineFromChar(long position) const {
  if (position == -1) return CaretLine();
  return CursorAt(position).blockNumber();
}

std::string CSyntaxRichEditCtrl::GetLine(int line) const {
  QTextBlock block = document()->findBlockByNumber(line);
  // A line number with no block gives an empty string.
  return block.isValid() ? DocumentTextToAnsi(Utf16View(block.text())) : std::string();
}

void CSyntaxRichEditCtrl::GetSel(long& start, long& end) const {
  const QTextCursor cursor = textCursor();
  start = cursor.selectionStart();
  end = cursor.selectionEnd();
}

void CSyntaxRichEditCtrl::SetSel(long start, long end) {
  QTextCursor cursor = textCursor();
  // -1 collapses the selection to the caret's current position.
  if (start == -1) {
    cursor.clearSelection();
  } else {
    const long length = GetTextLength();
    cursor.setPosition(static_cast<int>(std::clamp(start, 0L, length)));
    // A negative end selects to the end of the text, so SetSel(0, -1) selects everything. An end
    // before start leaves the selection running backwards.
    cursor.setPosition(static_cast<int>(end < 0 ? length : std::min(end, length)), QTextCursor::KeepAnchor);
  }
  setTextCursor(cursor);
}

std::string CSyntaxRichEditCtrl::GetSelText() const {
  const QTextCursor cursor = textCursor();
  const std::size_t start = static_cast<std::size_t>(cursor.selectionStart());
  // Cut from the mirror's copy by the cursor's offsets and converted to ANSI.
  return DocumentTextToAnsi(Utf16View(mirror_.Text()).substr(start, static_cast<std::size_t>(cursor.selectionEnd()) - start));
}

void CSyntaxRichEditCtrl::ReplaceSelection(const std::string& ansi, bool canUndo) {
  QTextCursor cursor = textCursor();
  // With recording_ false, OnContentsChange leaves this insert out of the history.
  recording_ = canUndo;
  cursor.insertText(ToDocumentText(ansi));
  recording_ = true;
  // The history cannot undo across a change it does not know (an open step knows it).
  if (!canUndo && stepDepth_ == 0) history_.Clear();
  setTextCursor(cursor);
  // Marked modified even when the insertion changed nothing, for example replacing an empty
  // selection with an empty string.
  document()->setModified(true);
}

// characterCount includes the last block's paragraph separator, hence minus one; an empty document
// gives 0.
long CSyntaxRichEditCtrl::GetTextLength() const { return document()->characterCount() - 1; }

void CSyntaxRichEditCtrl::HideSelection(bool hide) {
  if (!hide) {
    setPalette(shownPalette_);
    return;
  }
  shownPalette_ = palette();
  // Painting the highlight in the background colour and the highlighted text in the text colour
  // hides the selection without removing it. The Disabled group is left unchanged.
  QPalette hidden = shownPalette_;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    hidden.setBrush(group, QPalette::Highlight, hidden.brush(group, QPalette::Base));
    hidden.setBrush(group, QPalette::HighlightedText, hidden.brush(group, QPalette::Text));
  }
  setPalette(hidden);
}

CharRange CSyntaxRichEditCtrl::GetExSel() const {
  CharRange range;
  GetSel(range.cpMin, range.cpMax);
  return range;
}

void CSyntaxRichEditCtrl::SetExSel(const CharRange& range) { SetSel(range.cpMin, range.cpMax); }

void CSyntaxRichEditCtrl::ScrollCaret() { ensureCursorVisible(); }

bool CSyntaxRichEditCtrl::GetModify() const { return document()->isModified(); }

void CSyntaxRichEditCtrl::SetModify(bool modified) { document()->setModified(modified); }

bool CSyntaxRichEditCtrl::CanUndo() const { return history_.CanUndo(); }

bool CSyntaxRichEditCtrl::CanRedo() const { return history_.CanRedo(); }

// An empty history gives no step, and Replay returns false.
bool CSyntaxRichEditCtrl::Undo() { return Replay(history_.TakeUndo(), true); }

bool CSyntaxRichEditCtrl::Redo() { return Replay(history_.TakeRedo(), false); }

bool CSyntaxRichEditCtrl::Replay(const std::optional<EditHistory::Replay>& step, bool undo) {
  if (!step) return false;
  const TextEdit& edit = step->edit;
  if (undo) {
    // Undo puts the removed text back over the span the added text took; redo does the reverse.
    // Example: {3, "ab", "xyz"} undone replaces 3 to 6 with "ab".
    ReplaceWithoutRecording(edit.position, static_cast<int>(edit.added.size()), edit.removed);
  } else {
    ReplaceWithoutRecording(edit.position, static_cast<int>(edit.removed.size()), edit.added);
  }
  // When the history returns a modified flag for the step, it is applied after the text.
  if (step->modified) SetModify(*step->modified);
  return true;
}

void CSyntaxRichEditCtrl::SetUndoLimit(int actions) { history_.SetLimit(actions); }

void CSyntaxRichEditCtrl::BeginUndoStep(UndoJoin join) {
  // Only the outermost call takes the snapshot; nested calls only deepen the count.
  if (stepDepth_++ > 0) return;
  stepJoin_ = join;
  stepStartText_ = mirror_.Text();
  stepStartModified_ = GetModify();
}

void CSyntaxRichEditCtrl::EndUndoStep() {
  // An end with no open step is ignored, and only the outermost end records.
  if (stepDepth_ == 0 || --stepDepth_ > 0) return;
  // Everything done inside the step becomes one edit between the text at its start and now; a step
  // with no net change records nothing.
  TextEdit edit = EditBetween(stepStartText_, mirror_.Text());
  stepStartText_.clear();
  if (edit.removed.isEmpty() && edit.added.isEmpty()) return;
  const EditHistory::Source source = SourceOfJoin(stepJoin_);
  // Both modified flags are kept, so undoing or redoing the step can restore either side.
  history_.Record(std::move(edit), source, EditHistory::ModifiedFlags{stepStartModified_, GetModify()});
}

void CSyntaxRichEditCtrl::ReplaceWithoutRecording(int position, int length, const QString& text) {
  QTextCursor cursor(document());
  cursor.setPosition(position);
  cursor.setPosition(position + length, QTextCursor::KeepAnchor);
  recording_ = false;
  cursor.insertText(text);
  recording_ = true;
  // The caret is left after the inserted text.
  setTextCursor(cursor);
}

void CSyntaxRichEditCtrl::ReplaceAllText(const QString& text) {
  const bool modified = GetModify();
  // Nothing repaints until the end, where one viewport update draws the new text.
  setUpdatesEnabled(false);
  // The view holds no caret while the text goes in: a caret would be carried along to the end
  // of the new text, and the view would lay out the lines on the way to show it there.
  {
    // Blocks the control's own signals for the caret change, so slots such as ensureCursorVisible
    // do not run for it.
    const QSignalBlocker quiet(this);
    setTextCursor(QTextCursor());
  }
  // Emptying the document at once costs far less than removing its text as an edit.
  replacingAll_ = true;
  // While replacingAll_ is set, OnContentsChange returns at once for each change this causes.
  PutPlainText(*document(), text);
  replacingAll_ = false;
  // The mirror takes the known text rather than reading the document back.
  mirror_.Reset(*document(), text);
  // Inside an open undo step the history is kept; EndUndoStep then diffs across the replacement.
  if (stepDepth_ == 0) history_.Clear();
  setTextCursor(QTextCursor(document()));
  const auto [firstShown, lastShown] = ShownLines();
  colorer_.OnWholeTextChange(firstShown, lastShown);
  // Puts back the modified flag from before the replacement.
  SetModify(modified);
  setUpdatesEnabled(true);
  viewport()->update();
}

void CSyntaxRichEditCtrl::LoadFromFile(const std::string& path, const EditStreamCallback& producer) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened leaves the text as it was.
  if (!file) return;
  QString text;
  // With no producer given, DefaultProducer reads the file.
  bool read = ReadDocumentText(producer ? producer : EditStreamCallback(DefaultProducer), file, text);
  std::fclose(file);
  if (!read) return;
  ReplaceAllText(text);
  // A freshly loaded file counts as unmodified, while StreamInText keeps the flag as it was.
  SetModify(false);
}

int CSyntaxRichEditCtrl::StreamInText(const EditStreamCallback& producer) {
  QString text;
  // No producer or a failed read returns 0 with the text unchanged. The file is null, so the
  // producer alone supplies the bytes.
  if (!producer || !ReadDocumentText(producer, nullptr, text)) return 0;
  ReplaceAllText(text);
  return 1;
}

bool CSyntaxRichEditCtrl::SaveToFile(AtomicFile& target, const EditStreamCallback& consumer) {
  // The text goes to the AtomicFile's stream. A write failure calls GiveUp, and only a successful
  // Commit clears the modified flag.
  std::FILE* file = target.Open();
  if (!file) return false;
  if (!WriteThroughConsumer(consumer ? consumer : EditStreamCallback(DefaultConsumer), file, DocumentTextToAnsi(Utf16View(mirror_.Text())))) {
    target.GiveUp();
    return false;
  }
  if (!target.Commit()) return false;
  SetModify(false);
  return true;
}

void CSyntaxRichEditCtrl::ColorizeAll() { colorer_.ColorizeAll(); }

long CSyntaxRichEditCtrl::FindTextEx(unsigned flags, FindTextExRecord& find) const {
  // Searches the mirror's copy, with the search string converted to document text first.
  return FindInText(mirror_.Text(), flags, ToDocumentText(find.text), find);
}

}  // namespace zv
