#pragma once
// The lyric editor pane: a plain-text editor without line wrapping that colours its text (time
// tags, header tags, keywords, web addresses), turns the timing keys into WM_EDITOR_COMMAND
// messages for its owner, streams its text in and out as ANSI bytes, keeps its own undo
// history with a limit, and offers the line and selection operations of LyricBuffer.
#include <QPlainTextEdit>

#include "editor/colorizer/syntax_colorizer.h"
#include "editor/edit_history.h"
#include "editor/find_text.h"
#include "editor/layout_colorer.h"
#include "editor/text_mirror.h"
#include "lyric/lyric_buffer.h"
#include "platform/messages/messages.h"

namespace zv {

// WM_EDITOR_COMMAND codes beyond the eleven of the shortcut table (0 to 10): the timing tools.
enum EditorToolCode : int {
  kNudgeEarlier100Code = 11,  // Alt+Left
  kNudgeEarlier10Code = 12,   // Alt+Down
  kNudgeLater10Code = 13,     // Alt+Up
  kNudgeLater100Code = 14,    // Alt+Right
  kReplayLineCode = 15,       // F6
  kSpeedSlowerCode = 16,      // F3
  kSpeedFasterCode = 17,      // F4
  kKeyboardReferenceCode = 18,  // F1
  kWordModeCode = 19,           // Ctrl+W
};

class CSyntaxRichEditCtrl : public QPlainTextEdit, public LyricBuffer {
  Q_OBJECT

 public:
  explicit CSyntaxRichEditCtrl(QWidget* parent = nullptr);
  ~CSyntaxRichEditCtrl() override;

  // Receives WM_EDITOR_COMMAND (wParam: this control, lParam: the shortcut code), posted.
  void SetOwner(MessageTarget* owner) { owner_ = owner; }
  // Whether the control turns this key into a WM_EDITOR_COMMAND for its owner.
  static bool IsCommandKey(const QKeyEvent& event);

  // LyricBuffer.
  int GetLineCount() const override;
  long LineIndex(int line = -1) const override;
  long LineLength(long position = -1) const override;
  int LineFromChar(long position = -1) const override;
  std::string GetLine(int line) const override;
  void GetSel(long& start, long& end) const override;
  void SetSel(long start, long end) override;
  std::string GetSelText() const override;
  void ReplaceSelection(const std::string& ansi, bool canUndo) override;
  long GetTextLength() const override;
  void HideSelection(bool hide) override;
  CharRange GetExSel() const override;
  void SetExSel(const CharRange& range) override;
  void ScrollCaret() override;
  bool GetModify() const override;
  void SetModify(bool modified) override;
  bool CanUndo() const override;
  bool CanRedo() const override;
  bool Undo() override;
  bool Redo() override;
  void SetUndoLimit(int actions) override;
  void BeginUndoStep(UndoJoin join = UndoJoin::kNever) override;
  void EndUndoStep() override;
  void LoadFromFile(const std::string& path, const EditStreamCallback& producer = nullptr) override;
  int StreamInText(const EditStreamCallback& producer) override;
  using LyricBuffer::SaveToFile;
  bool SaveToFile(AtomicFile& target, const EditStreamCallback& consumer = nullptr) override;

  // One full colouring pass (the text is otherwise coloured as it is shown, with the same result).
  void ColorizeAll();
  // Brings the colours of lines `first` to `last` up to date, as showing them does.
  void ColourLines(int first, int last) { colorer_.ColourShown(first, last); }
  // EM_FINDTEXTEX: the start of the found range (also set in find.chrgText), or -1.
  long FindTextEx(unsigned flags, FindTextExRecord& find) const;

  // The owner's editing commands.
  void Cut() { cut(); }
  void Copy() const { const_cast<CSyntaxRichEditCtrl*>(this)->copy(); }
  void Paste() { paste(); }
  void SelectAll() { SetSel(0, -1); }
  bool CanPaste() const { return canPaste(); }

  // The face the text is shown in: "Courier New", or an installed monospace face with CJK
  // glyphs when that is missing.
  const QString& Face() const { return face_; }
  const LayoutColorer& Colorer() const { return colorer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnContentsChange(int position, int removed, int added);
  // Replaces the whole text: no undo step, history cleared, caret at the start, the modified
  // flag as it was (a replacement of the whole text is neither an edit nor a save), coloured
  // anew and drawn once at the end.
  void ReplaceAllText(const QString& text);
  // Puts `text` in place of [position, position + length) without recording it, caret after it.
  void ReplaceWithoutRecording(int position, int length, const QString& text);
  // Applies a step taken from the history backwards (undo) or forwards, with its modified flag.
  bool Replay(const std::optional<EditHistory::Replay>& step, bool undo);
  int CaretLine() const;
  // The first and the last line the viewport shows (the last may lie past the text).
  std::pair<int, int> ShownLines() const;
  QTextCursor CursorAt(long position) const;

  const SyntaxColorizer colorizer_;
  const QString face_;
  LayoutColorer colorer_;
  TextMirror mirror_;
  EditHistory history_;
  MessageTarget* owner_ = nullptr;
  // Whether changes go into the history now, and how the change being made came about.
  bool recording_ = true;
  EditHistory::Source source_ = EditHistory::Source::Command;
  // Whether ReplaceAllText is putting in a whole new text.
  bool replacingAll_ = false;
  // The open undo step: how deep, its join, and the text and modified flag at its start.
  int stepDepth_ = 0;
  UndoJoin stepJoin_ = UndoJoin::kNever;
  QString stepStartText_;
  bool stepStartModified_ = false;
  QPalette shownPalette_;
};

}  // namespace zv
