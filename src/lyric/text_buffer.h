#pragma once
// A LyricBuffer in plain C++: the lyric text without a window, for the core's own tests and
// tools. Lines are kept apart, with a Fenwick tree of their starts, so an operation on one line
// costs that line and O(log n), whatever the length of the text. Each line is kept as its ANSI
// bytes where it can be (StoredText), so that loading, reading and saving convert nothing. A text
// loaded is taken as its bytes, and looked at (its lines checked and measured) only once a
// position is first asked for: rewriting lines, reading them and saving need none.
#include <string>
#include <string_view>
#include <vector>

#include "lyric/buffer_history.h"
#include "lyric/line_arena.h"
#include "lyric/line_offsets.h"
#include "lyric/lyric_buffer.h"
#include "lyric/stored_text.h"

namespace zv {

class TextBuffer : public LyricBuffer {
 public:
  TextBuffer();

  int GetLineCount() const override;
  long LineIndex(int line = -1) const override;
  long LineLength(long position = -1) const override;
  int LineFromChar(long position = -1) const override;
  std::string GetLine(int line) const override;
  std::string GetWholeText() const override;
  // Lines still kept as the bytes they were loaded as are shared where they lie, not copied.
  void ViewLines(const std::function<void(const LineText& line)>& visit) const override;
  // At least the bytes GetWholeText gives (and SaveToFile writes), and exactly those when every
  // line is kept as its bytes: room made at once for the text, which then never grows.
  std::size_t AnsiSizeBound() const;
  void RewriteLines(const std::function<bool(std::string& line)>& rewrite) override;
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

  void LoadFromFile(const std::string& path, const EditStreamCallback& producer = nullptr) override;
  int StreamInText(const EditStreamCallback& producer) override;
  void StreamInWhole(LineText ansi) override;
  void StreamInWholeCrLf(LineText ansi, std::size_t lineBreaks) override;
  using LyricBuffer::SaveToFile;
  bool SaveToFile(AtomicFile& target, const EditStreamCallback& consumer = nullptr) override;

 private:
  // Checks the lines taken as bytes at a load and makes the offsets of the lines from them, once a
  // position is first needed: a batch command that only rewrites or sorts lines never needs one.
  void Measure() const;
  long End() const;
  long Clamp(long position) const;
  int CaretLine() const;
  // The part of each line within [start, end), one after another.
  std::vector<StoredText> Extract(long start, long end) const;
  // Replaces [start, end) by the given lines and returns their length, breaks included; no
  // history, no flags.
  long Replace(long start, long end, std::vector<StoredText> lines);
  // The same with the lines of the ANSI text.
  long Replace(long start, long end, std::string_view ansi);
  // Replaces `removedLength` characters from `start` on and puts the caret after the inserted text.
  void ApplyEdit(long start, long removedLength, std::vector<StoredText> inserted);
  void PlaceCaretAfterEdit(long start, long insertedLength);
  // Replaces the whole text by the one in `arena`, its lines not listed yet; no history, the
  // modified flag as it was.
  void SetWholeText(LineArena arena);
  // Lists the lines of the text loaded, as unchecked bytes kept where they are, once a line is
  // first needed: a batch command that sorts the text and writes it never lists them.
  void ListLines() const;
  // The text written through `write` into `file` for SaveToFile; false once a write failed. The
  // first for a text not listed whose breaks are all "\r\n", the second for any.
  bool HandOutLoadedText(std::FILE* file, const EditStreamCallback& write) const;
  bool HandOutLines(std::FILE* file, const EditStreamCallback& write) const;

  // Changed by ListLines and Measure, which asking for a line or a position may call.
  mutable std::vector<StoredText> lines_;
  mutable bool listed_ = true;        // false: the lines of `loaded_` are not in lines_ yet
  mutable bool loadedViewed_ = false;  // pieces of `loaded_` were handed out before its lines were listed
  // The bytes of the lines of the text last loaded, until each is changed; its lines are listed
  // where they lie.
  mutable LineArena loaded_;
  mutable LineOffsets offsets_;
  mutable bool measured_ = true;  // false: lines_ holds unchecked bytes, and offsets_ is not made yet
  long anchor_ = 0;
  long caret_ = 0;
  bool modified_ = false;
  bool selectionHidden_ = false;
  BufferHistory history_;
};

}  // namespace zv
