#include "lyric/text_buffer.h"

#include <algorithm>
#include <cstring>

#include "lyric/line_decoder.h"
#include "platform/codepage/codepage.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

// Each line of the text (line breaks as '\n') as a line of its own.
std::vector<StoredText> SplitUtf16(std::u16string_view text) {
  std::vector<StoredText> lines;
  for (std::size_t at = text.find(u'\n'); at != std::u16string_view::npos; at = text.find(u'\n')) {
    lines.push_back(StoredText::FromUtf16(std::u16string(text.substr(0, at))));
    text.remove_prefix(at + 1);
  }
  lines.push_back(StoredText::FromUtf16(std::u16string(text)));
  return lines;
}

// Each line of the ANSI text, decoded as DecodeLines decodes it.
std::vector<StoredText> SplitAnsi(std::string_view ansi) {
  std::vector<StoredText> lines;
  const auto keep = [&lines](std::string_view line) { lines.push_back(StoredText::FromAnsi(line)); };
  // A text of one line (such as a tag put in) is taken as it is.
  if (ansi.find('\n') == std::string_view::npos) {
    keep(ansi);
    return lines;
  }
  LineDecoder splitter;
  splitter.SplitLines(ansi, keep);
  splitter.FinishLines(keep);
  return lines;
}

// Writes the lines [first, end) in the code page at `out`, each but the text's first after a
// "\r\n", and returns the place after them. The room there must be the lines' AnsiSizeBound
// and 2 a line: the bytes are copied straight in, with no check of room a line.
char* CopyAnsiLines(const std::vector<StoredText>& lines, std::size_t first, std::size_t end, char* out) {
  for (std::size_t line = first; line < end; ++line) {
    if (line > 0) {
      *out++ = '\r';
      *out++ = '\n';
    }
    out = lines[line].CopyAnsiTo(out);
  }
  return out;
}

// At least the bytes of the lines in the code page with "\r\n" between each two.
std::size_t AnsiSizeBoundOf(const std::vector<StoredText>& lines) {
  std::size_t bytes = lines.empty() ? 0 : 2 * (lines.size() - 1);  // the line breaks
  for (const StoredText& line : lines) bytes += line.AnsiSizeBound();
  return bytes;
}

// The lines in the code page with "\r\n" between each two, made in room of their size bound.
std::string AnsiLines(const std::vector<StoredText>& lines) {
  std::string text(AnsiSizeBoundOf(lines), '\0');
  text.resize(static_cast<std::size_t>(CopyAnsiLines(lines, 0, lines.size(), text.data()) - text.data()));
  return text;
}

// The length of the lines with a break between each two.
long LengthOf(const std::vector<StoredText>& lines) {
  long length = static_cast<long>(lines.size()) - 1;
  for (const StoredText& line : lines) length += line.Length();
  return length;
}

// Text gathered before it is handed out a request at a time.
constexpr std::size_t kSaveChunkBytes = 1 << 16;

int ReadFromFile(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(count), file));
  return std::ferror(file) ? 1 : 0;
}

int WriteToFile(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
  return *transferred == count ? 0 : 1;
}

// Reads what the producer supplies into `arena`. The producer writes straight into the arena, so
// that no more than the text itself is held; false when the producer reports an error.
bool ReadText(std::FILE* file, const EditStreamCallback& producer, LineArena& arena) {
  for (;;) {
    long count = 0;
    if (producer(file, arena.Room(kStreamRequestBytes), kStreamRequestBytes, &count) != 0) return false;
    if (count <= 0) break;
    arena.Commit(static_cast<std::size_t>(std::min(count, kStreamRequestBytes)));
  }
  return true;
}

}  // namespace

TextBuffer::TextBuffer() : lines_(1) { offsets_.Splice(0, 0, {1}); }

void TextBuffer::ListLines() const {
  if (listed_) return;
  lines_.reserve(loaded_.LineCount());
  loaded_.ForEachLine([this](char* line, std::size_t size) {
    lines_.push_back(StoredText::FromUncheckedKeptAnsi(line, size));
    // Lines viewed before they were listed are seen from outside: never changed where they lie.
    std::string_view viewed;
    if (loadedViewed_) lines_.back().ShareKept(viewed);
  });
  listed_ = true;
}

void TextBuffer::Measure() const {
  if (measured_) return;
  ListLines();
  std::vector<long> weights;
  weights.reserve(lines_.size());
  for (StoredText& line : lines_) weights.push_back(line.CheckBytes() + 1);
  offsets_.Assign(std::move(weights));
  measured_ = true;
}

long TextBuffer::End() const {
  Measure();
  return offsets_.Total() - 1;
}

// The start of the text needs no measuring: a selection put there, as after a rewrite of every
// line, leaves the lines unchecked.
long TextBuffer::Clamp(long position) const { return position <= 0 ? 0 : std::min(position, End()); }

int TextBuffer::CaretLine() const {
  Measure();
  return offsets_.LineAt(caret_);
}

int TextBuffer::GetLineCount() const {
  return static_cast<int>(listed_ ? lines_.size() : loaded_.LineCount());
}

long TextBuffer::LineIndex(int line) const {
  Measure();
  if (line < 0) line = CaretLine();
  return line < GetLineCount() ? offsets_.Start(line) : -1;
}

long TextBuffer::LineLength(long position) const {
  Measure();
  int line = position < 0 ? CaretLine() : offsets_.LineAt(Clamp(position));
  return offsets_.Weight(line) - 1;
}

int TextBuffer::LineFromChar(long position) const {
  Measure();
  return position < 0 ? CaretLine() : offsets_.LineAt(Clamp(position));
}

std::string TextBuffer::GetLine(int line) const {
  // The last line, which tells whether the text ends with a break, needs no list of the lines.
  if (!listed_ && line == GetLineCount() - 1) return std::string(loaded_.LastLine());
  ListLines();
  std::string text;
  if (line >= 0 && line < GetLineCount()) lines_[line].AppendAnsiTo(text);
  return text;
}

std::string TextBuffer::GetWholeText() const {
  ListLines();
  return AnsiLines(lines_);
}

void TextBuffer::ViewLines(const std::function<void(const LineText& line)>& visit) const {
  if (!listed_) {
    loadedViewed_ = true;
    loaded_.ForEachLineText(visit);
    return;
  }
  std::size_t block = 0;
  std::string bytes;
  for (StoredText& line : lines_) {
    std::string_view kept;
    if (line.ShareKept(kept)) {
      visit(loaded_.Share(kept, block));
      continue;
    }
    bytes.clear();
    line.AppendAnsiTo(bytes);
    visit(LineText(bytes));
  }
}

std::size_t TextBuffer::AnsiSizeBound() const {
  if (listed_) return AnsiSizeBoundOf(lines_);
  // A break of "\n" alone is written as "\r\n".
  std::size_t bytes = loaded_.BareLineBreaks();
  loaded_.ForEachBlock([&bytes](const char*, std::size_t size) { bytes += size; });
  return bytes;
}

void TextBuffer::RewriteLines(const std::function<bool(std::string& line)>& rewrite) {
  ListLines();
  std::string line;
  std::string before;  // where positions are known: the part that changed is found from it
  bool changed = false;
  for (int i = 0, lines = GetLineCount(); i < lines; ++i) {
    line.clear();
    lines_[i].AppendAnsiTo(line);
    const std::size_t oldBytes = line.size();
    if (measured_) before.assign(line);
    if (!rewrite(line)) continue;
    changed = true;
    const bool staysOneLine = line.find('\n') == std::string::npos;
    if (!measured_ && staysOneLine) {  // bytes for bytes, still unchecked
      lines_[i].ReplaceUncheckedBytes(0, oldBytes, line);
      continue;
    }
    Measure();
    const long oldLength = offsets_.Weight(i) - 1;
    if (!staysOneLine) {  // the line became several
      const long start = offsets_.Start(i);
      Replace(start, start + oldLength, std::string_view(line));
      const int added = GetLineCount() - lines;
      i += added;
      lines += added;
      continue;
    }
    // Within the line, in its own bytes: only the part that changed, where bytes are characters.
    const ChangedPart part = FindChangedPart(before, line);
    const std::string_view inserted = std::string_view(line).substr(part.begin, part.afterEnd - part.begin);
    long length = 0;
    if (part.bytesAreCharacters) {
      const long begin = static_cast<long>(part.begin);
      const long end = static_cast<long>(part.beforeEnd);
      length = oldLength - (end - begin) + lines_[i].ReplaceAfterAscii(begin, end, inserted);
    } else {
      length = lines_[i].Replace(0, oldLength, line);
    }
    offsets_.SetWeight(i, length + 1);
  }
  if (!changed) return;
  if (measured_) {  // else nothing measured the text since it was loaded, and the caret is at its start
    anchor_ = Clamp(anchor_);
    caret_ = Clamp(caret_);
  }
  modified_ = true;
  history_.Clear();
}

void TextBuffer::GetSel(long& start, long& end) const {
  start = std::min(anchor_, caret_);
  end = std::max(anchor_, caret_);
}

void TextBuffer::SetSel(long start, long end) {
  anchor_ = Clamp(start);
  caret_ = end == -1 ? End() : Clamp(end);
}

std::string TextBuffer::GetSelText() const {
  long start, end;
  GetSel(start, end);
  return AnsiLines(Extract(start, end));
}

std::vector<StoredText> TextBuffer::Extract(long start, long end) const {
  Measure();
  std::vector<StoredText> pieces;
  int line = offsets_.LineAt(start);
  long column = start - offsets_.Start(line);
  for (long left = end - start;; ++line, column = 0) {
    const long take = std::min(left, offsets_.Weight(line) - 1 - column);
    pieces.push_back(lines_[line].Slice(column, column + take));
    left -= take + 1;
    if (left < 0) return pieces;
  }
}

long TextBuffer::Replace(long start, long end, std::vector<StoredText> lines) {
  Measure();
  const int first = offsets_.LineAt(start);
  const int last = offsets_.LineAt(end);
  const long startColumn = start - offsets_.Start(first);
  const long endColumn = end - offsets_.Start(last);
  if (first == last && lines.size() == 1) {
    const long length = lines.front().Length();
    lines_[first].Replace(startColumn, endColumn, lines.front());
    offsets_.SetWeight(first, offsets_.Weight(first) - (endColumn - startColumn) + length);
    return length;
  }
  const long insertedLength = LengthOf(lines);
  StoredText head = lines_[first].Slice(0, startColumn);
  head.Append(lines.front());
  lines.front() = std::move(head);
  lines.back().Append(lines_[last].Slice(endColumn, offsets_.Weight(last) - 1));
  std::vector<long> weights;
  weights.reserve(lines.size());
  for (const StoredText& line : lines) weights.push_back(line.Length() + 1);
  lines_.erase(lines_.begin() + first + 1, lines_.begin() + last + 1);
  lines_[first] = std::move(lines.front());
  lines_.insert(lines_.begin() + first + 1, std::make_move_iterator(lines.begin() + 1),
                std::make_move_iterator(lines.end()));
  offsets_.Splice(first, last - first + 1, weights);
  return insertedLength;
}

long TextBuffer::Replace(long start, long end, std::string_view ansi) {
  Measure();
  const int line = offsets_.LineAt(start);
  if (ansi.find('\n') != std::string_view::npos || offsets_.LineAt(end) != line) {
    return Replace(start, end, SplitAnsi(ansi));
  }
  // Within one line, such as a tag rewritten: the bytes go straight into it.
  const long lineStart = offsets_.Start(line);
  const long length = lines_[line].Replace(start - lineStart, end - lineStart, ansi);
  offsets_.SetWeight(line, offsets_.Weight(line) - (end - start) + length);
  return length;
}

void TextBuffer::ApplyEdit(long start, long removedLength, std::vector<StoredText> inserted) {
  PlaceCaretAfterEdit(start, Replace(start, start + removedLength, std::move(inserted)));
}

void TextBuffer::PlaceCaretAfterEdit(long start, long insertedLength) {
  anchor_ = caret_ = start + insertedLength;
  modified_ = true;
}

void TextBuffer::ReplaceSelection(const std::string& ansi, bool canUndo) {
  long start, end;
  GetSel(start, end);
  // A step that cannot be undone leaves the older steps pointing at text that has moved; the
  // text it removes is not kept.
  if (!canUndo) {
    PlaceCaretAfterEdit(start, Replace(start, end, ansi));
    history_.Clear();
    return;
  }
  BufferEdit edit{start, {}, DecodeLines(ansi)};
  const std::vector<StoredText> removed = Extract(start, end);
  for (std::size_t piece = 0; piece < removed.size(); ++piece) {
    if (piece > 0) edit.removed += u'\n';
    removed[piece].AppendUtf16To(edit.removed);
  }
  ApplyEdit(start, end - start, SplitUtf16(edit.inserted));
  history_.Record(std::move(edit));
}

long TextBuffer::GetTextLength() const { return End(); }

void TextBuffer::HideSelection(bool hide) { selectionHidden_ = hide; }

CharRange TextBuffer::GetExSel() const {
  CharRange range;
  GetSel(range.cpMin, range.cpMax);
  return range;
}

void TextBuffer::SetExSel(const CharRange& range) { SetSel(range.cpMin, range.cpMax); }

void TextBuffer::ScrollCaret() {}

bool TextBuffer::GetModify() const { return modified_; }

void TextBuffer::SetModify(bool modified) { modified_ = modified; }

bool TextBuffer::CanUndo() const { return history_.CanUndo(); }

bool TextBuffer::CanRedo() const { return history_.CanRedo(); }

bool TextBuffer::Undo() {
  if (!history_.CanUndo()) return false;
  const BufferEdit& edit = history_.TakeUndo();
  ApplyEdit(edit.start, static_cast<long>(edit.inserted.size()), SplitUtf16(edit.removed));
  return true;
}

bool TextBuffer::Redo() {
  if (!history_.CanRedo()) return false;
  const BufferEdit& edit = history_.TakeRedo();
  ApplyEdit(edit.start, static_cast<long>(edit.removed.size()), SplitUtf16(edit.inserted));
  return true;
}

void TextBuffer::SetUndoLimit(int actions) { history_.SetLimit(actions); }

void TextBuffer::SetWholeText(LineArena arena) {
  lines_.clear();
  listed_ = false;
  loadedViewed_ = false;
  loaded_ = std::move(arena);
  measured_ = false;
  anchor_ = caret_ = 0;
  history_.Clear();
}

void TextBuffer::LoadFromFile(const std::string& path, const EditStreamCallback& producer) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  LineArena arena;
  bool complete = ReadText(file, producer ? producer : EditStreamCallback(ReadFromFile), arena);
  std::fclose(file);
  if (!complete) return;
  SetWholeText(std::move(arena));
  modified_ = false;
}

int TextBuffer::StreamInText(const EditStreamCallback& producer) {
  LineArena arena;
  if (!ReadText(nullptr, producer, arena)) return 0;
  SetWholeText(std::move(arena));
  return 1;
}

void TextBuffer::StreamInWhole(LineText ansi) {
  SetWholeText(LineArena(std::move(ansi)));
}

void TextBuffer::StreamInWholeCrLf(LineText ansi, std::size_t lineBreaks) {
  SetWholeText(LineArena(std::move(ansi), LineBreakCounts{lineBreaks, 0}));
}

bool TextBuffer::HandOutLoadedText(std::FILE* file, const EditStreamCallback& write) const {
  // Every break is "\r\n", as written: the bytes loaded are the text written, handed out where
  // they lie. The consumer reads them and never writes into them: they may be viewed elsewhere.
  bool written = true;
  loaded_.ForEachBlock([&](const char* bytes, std::size_t size) {
    for (std::size_t at = 0; written && at < size; at += kStreamRequestBytes) {
      const long count = static_cast<long>(std::min<std::size_t>(kStreamRequestBytes, size - at));
      long done = 0;
      written = write(file, const_cast<char*>(bytes + at), count, &done) == 0 && done == count;
    }
  });
  return written;
}

bool TextBuffer::HandOutLines(std::FILE* file, const EditStreamCallback& write) const {
  ListLines();
  // Made a chunk of lines at a time and handed out a request at a time, so the encoded text is
  // never held whole beside the text; what is left of a chunk, less than a request, goes before
  // the next.
  std::string bytes;
  std::size_t filled = 0;
  const auto handOut = [&](std::size_t least) {
    std::size_t handedOut = 0;
    for (; filled - handedOut >= least && handedOut < filled; handedOut += kStreamRequestBytes) {
      long count = static_cast<long>(std::min<std::size_t>(kStreamRequestBytes, filled - handedOut));
      long written = 0;
      if (write(file, bytes.data() + handedOut, count, &written) != 0 || written != count) return false;
    }
    handedOut = std::min(handedOut, filled);
    if (handedOut > 0) std::memmove(bytes.data(), bytes.data() + handedOut, filled - handedOut);
    filled -= handedOut;
    return true;
  };
  for (std::size_t line = 0; line < lines_.size();) {
    // The lines that fit in a chunk beside what is left, at least one however long.
    std::size_t room = filled;
    std::size_t end = line;
    do {
      room += lines_[end].AnsiSizeBound() + 2;
      ++end;
    } while (end < lines_.size() && room + lines_[end].AnsiSizeBound() + 2 <= kSaveChunkBytes);
    if (bytes.size() < room) bytes.resize(room);
    filled = static_cast<std::size_t>(CopyAnsiLines(lines_, line, end, bytes.data() + filled) - bytes.data());
    line = end;
    if (!handOut(kStreamRequestBytes)) return false;
  }
  return handOut(1);
}

bool TextBuffer::SaveToFile(AtomicFile& target, const EditStreamCallback& consumer) {
  std::FILE* file = target.Open();
  if (!file) return false;
  const EditStreamCallback write = consumer ? consumer : EditStreamCallback(WriteToFile);
  const bool asLoaded = !listed_ && loaded_.BareLineBreaks() == 0;
  if (!(asLoaded ? HandOutLoadedText(file, write) : HandOutLines(file, write))) {
    target.GiveUp();
    return false;
  }
  if (!target.Commit()) return false;
  modified_ = false;
  return true;
}

}  // namespace zv
