#pragma once
// The line and selection operations that the timing core and the file code use on the lyric
// text, with the semantics of a rich-edit control. Two implementations: TextBuffer (plain C++,
// lyric/text_buffer.h) and the editor control (editor/). Both pass tests/lyric/lyric_buffer_conformance.
//
// Text model: lines without wrapping; positions count UTF-16 characters from 0 over the whole
// text; one line break is one position. Text goes in and out as ANSI bytes (codepage.h):
// on the way in "\r\n" and "\n" are one line break each, a lone "\r" stays a character inside
// its line; on the way out a line break is "\r\n".
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "lyric/line_text.h"
#include "platform/file/atomic_file.h"

namespace zv {

struct CharRange {
  long cpMin = 0;
  long cpMax = 0;
};

// The rich-edit stream callback: the file being loaded or saved (null for StreamInText), a
// buffer, its byte count, and the count actually transferred; returns 0 to go on. A producer
// fills up to `count` bytes (an answer of 0 bytes ends the text); a consumer writes `count` bytes.
using EditStreamCallback = std::function<int(std::FILE* file, char* buffer, long count, long* transferred)>;

// Bytes asked for in one producer call, and handed out in one consumer call.
constexpr long kStreamRequestBytes = 4096;

// Whether an undo step may continue the step just before it.
enum class UndoJoin {
  kNever,
  kRepeatedNudge,  // a nudge continues the nudge before it when it rewrites the tag that one wrote
  kCompletesStamp,  // continues the step before it when it rewrites the text that one wrote
};

class LyricBuffer;

// Brackets one undo step (LyricBuffer::BeginUndoStep) for the lifetime of the object.
class ScopedUndoStep {
 public:
  explicit ScopedUndoStep(LyricBuffer& buffer, UndoJoin join = UndoJoin::kNever);
  ~ScopedUndoStep();
  ScopedUndoStep(const ScopedUndoStep&) = delete;
  ScopedUndoStep& operator=(const ScopedUndoStep&) = delete;

 private:
  LyricBuffer& buffer_;
};

class LyricBuffer {
 public:
  virtual ~LyricBuffer() = default;

  virtual int GetLineCount() const = 0;                     // EM_GETLINECOUNT: an empty text has 1
  virtual long LineIndex(int line = -1) const = 0;          // -1: the caret line; -1 when out of range
  virtual long LineLength(long position = -1) const = 0;    // -1: the line of the collapsed selection
  virtual int LineFromChar(long position = -1) const = 0;   // EM_EXLINEFROMCHAR; -1: the caret line
  virtual std::string GetLine(int line) const = 0;          // the whole line, without its break
  // The whole text, every line break as "\r\n": GetLine of every line joined. A buffer that can
  // encode its text in one pass does so in place of a call per line.
  virtual std::string GetWholeText() const;
  // Calls `visit` with each line's bytes (without its break), in order, as a LineText that keeps
  // them, unchanged whatever the buffer does next, for as long as it lives. The default encodes
  // the whole text once (GetWholeText) and views the lines in it; a buffer that keeps its lines as
  // bytes may share them as they lie.
  virtual void ViewLines(const std::function<void(const LineText& line)>& visit) const;
  // Hands each line's bytes (without its break) to `rewrite`, which may change them and answers
  // whether it did; each changed line is put back without undo, only the part that changed where
  // that can be told (a tag rewritten in a long line). Where the selection ends up is left open:
  // a caller that cares saves it first. A buffer that keeps its lines as bytes does this in place
  // of a read and a replacement per line.
  virtual void RewriteLines(const std::function<bool(std::string& line)>& rewrite);
  virtual void GetSel(long& start, long& end) const = 0;
  virtual void SetSel(long start, long end) = 0;            // end -1: to the end; beyond the end: the end
  virtual std::string GetSelText() const = 0;
  virtual void ReplaceSelection(const std::string& ansi, bool canUndo) = 0;  // caret after it; sets modified
  virtual long GetTextLength() const = 0;                   // WM_GETTEXTLENGTH
  virtual void HideSelection(bool hide) = 0;                // EM_HIDESELECTION
  virtual CharRange GetExSel() const = 0;
  virtual void SetExSel(const CharRange& range) = 0;
  virtual void ScrollCaret() = 0;
  virtual bool GetModify() const = 0;
  virtual void SetModify(bool modified) = 0;

  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  virtual bool Undo() = 0;
  virtual bool Redo() = 0;
  virtual void SetUndoLimit(int actions) = 0;               // EM_SETUNDOLIMIT
  // Every change between BeginUndoStep and EndUndoStep, also one made without undo and a
  // whole-text replacement, undoes and redoes as one step that keeps the history before it; undo
  // puts back the modified flag of the start, redo that of the end. Steps nest; the outermost
  // decides. A buffer without such steps (the default) keeps its changes as they come.
  virtual void BeginUndoStep(UndoJoin join = UndoJoin::kNever) { (void)join; }
  virtual void EndUndoStep() {}

  // Replaces the whole text with the file's bytes passed through the producer (the default one
  // copies the file as it is); a file that cannot be opened leaves text and flag unchanged.
  // Clears the modified flag after loading.
  virtual void LoadFromFile(const std::string& path, const EditStreamCallback& producer = nullptr) = 0;
  // Replaces the whole text with what the producer supplies; the modified flag stays as it was
  // (a replacement of the whole text, such as a sort, is neither an edit nor a save).
  virtual int StreamInText(const EditStreamCallback& producer) = 0;
  // The same with the text `ansi`, as a producer handing it out would supply it. A buffer that
  // keeps its lines as bytes keeps them in this very block, with no copy, when `ansi` is the one
  // piece viewing it; the default streams it in a request at a time.
  virtual void StreamInWhole(LineText ansi);
  // The same with a text of `lineBreaks` lines each ending in "\r\n", with nothing after the last,
  // as a sort writes it: a buffer that counts the breaks of the text it keeps takes them as given.
  virtual void StreamInWholeCrLf(LineText ansi, std::size_t lineBreaks);
  // Writes the whole text (line breaks as "\r\n") through the consumer (the default one writes
  // it as it is) into `target`, which is opened here and committed once the text is complete.
  // Clears the modified flag and returns true on success; on failure the old file and the flag
  // stay, and the target's Failure() says why.
  virtual bool SaveToFile(AtomicFile& target, const EditStreamCallback& consumer = nullptr) = 0;
  // The same into the regular file `path`.
  bool SaveToFile(const std::string& path, const EditStreamCallback& consumer = nullptr) {
    AtomicFile target(path);
    return SaveToFile(target, consumer);
  }
};

inline std::string LyricBuffer::GetWholeText() const {
  std::string text;
  for (int line = 0, lines = GetLineCount(); line < lines; ++line) {
    if (line > 0) text += "\r\n";
    text += GetLine(line);
  }
  return text;
}

// Which part of a line a rewrite changed: bytes [begin, beforeEnd) of the old line became bytes
// [begin, afterEnd) of the new one. Positions count characters, not bytes, so the part stands for
// positions only when `bytesAreCharacters`: every byte of the old line up to its end is ASCII;
// otherwise the whole line is to be replaced.
struct ChangedPart {
  std::size_t begin = 0;
  std::size_t beforeEnd = 0;
  std::size_t afterEnd = 0;
  bool bytesAreCharacters = false;
};
ChangedPart FindChangedPart(std::string_view before, std::string_view after);

inline ScopedUndoStep::ScopedUndoStep(LyricBuffer& buffer, UndoJoin join) : buffer_(buffer) { buffer_.BeginUndoStep(join); }
inline ScopedUndoStep::~ScopedUndoStep() { buffer_.EndUndoStep(); }

}  // namespace zv
