#include "lyric/text_buffer.h"

#include <algorithm>

#include "lyric/line_decoder.h"
#include "platform/codepage/codepage.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

std::string EncodeWithBreaks(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (char16_t c : text) {
    if (c == u'\n') out.push_back(u'\r');
    out.push_back(c);
  }
  return Utf16ToAnsi(out);
}

std::vector<long> WeightsOf(const std::vector<std::u16string>& lines) {
  std::vector<long> weights;
  weights.reserve(lines.size());
  for (const std::u16string& line : lines) weights.push_back(static_cast<long>(line.size()) + 1);
  return weights;
}

// Encoded text gathered before it is handed out a request at a time.
constexpr std::size_t kSaveChunkBytes = 1 << 16;

int ReadFromFile(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(count), file));
  return std::ferror(file) ? 1 : 0;
}

int WriteToFile(std::FILE* file, char* buffer, long count, long* transferred) {
  *transferred = static_cast<long>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file));
  return *transferred == count ? 0 : 1;
}

// Appends decoded text (line breaks as '\n') to the last of `lines`, starting a line at each break.
void AppendSplit(std::u16string_view decoded, std::vector<std::u16string>& lines) {
  for (std::size_t at = decoded.find(u'\n'); at != std::u16string_view::npos; at = decoded.find(u'\n')) {
    lines.back().append(decoded.substr(0, at));
    lines.emplace_back();
    decoded.remove_prefix(at + 1);
  }
  lines.back().append(decoded);
}

std::vector<std::u16string> SplitAtBreaks(std::u16string_view text) {
  std::vector<std::u16string> lines(1);
  AppendSplit(text, lines);
  return lines;
}

// Reads what the producer supplies into lines, decoding a line at a time as it arrives, so that
// no more than the text itself and one piece are held; false when the producer reports an error.
bool ReadLines(std::FILE* file, const EditStreamCallback& producer, std::vector<std::u16string>& lines) {
  LineDecoder decoder;
  lines.assign(1, std::u16string());
  std::vector<char> buffer(kStreamRequestBytes);
  for (;;) {
    long count = 0;
    if (producer(file, buffer.data(), kStreamRequestBytes, &count) != 0) return false;
    if (count <= 0) break;
    const std::size_t size = static_cast<std::size_t>(std::min(count, kStreamRequestBytes));
    decoder.Feed(std::string_view(buffer.data(), size), lines);
  }
  decoder.Finish(lines);
  return true;
}

}  // namespace

TextBuffer::TextBuffer() : lines_(1) { offsets_.Splice(0, 0, {1}); }

long TextBuffer::End() const { return offsets_.Total() - 1; }

long TextBuffer::Clamp(long position) const { return position < 0 ? 0 : std::min(position, End()); }

int TextBuffer::CaretLine() const { return offsets_.LineAt(caret_); }

int TextBuffer::GetLineCount() const { return offsets_.LineCount(); }

long TextBuffer::LineIndex(int line) const {
  if (line < 0) line = CaretLine();
  return line < GetLineCount() ? offsets_.Start(line) : -1;
}

long TextBuffer::LineLength(long position) const {
  int line = position < 0 ? CaretLine() : offsets_.LineAt(Clamp(position));
  return offsets_.Weight(line) - 1;
}

int TextBuffer::LineFromChar(long position) const {
  return position < 0 ? CaretLine() : offsets_.LineAt(Clamp(position));
}

std::string TextBuffer::GetLine(int line) const {
  return line >= 0 && line < GetLineCount() ? Utf16ToAnsi(lines_[line]) : std::string();
}

std::string TextBuffer::GetWholeText() const {
  std::string text;
  // Room for two bytes a character; encoding grows it only for the rare longer codes.
  text.reserve(2 * static_cast<std::size_t>(offsets_.Total()));
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    if (line > 0) text += "\r\n";
    AppendUtf16AsAnsi(lines_[line], text);
  }
  return text;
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
  return EncodeWithBreaks(Extract(start, end));
}

std::u16string TextBuffer::Extract(long start, long end) const {
  std::u16string text;
  int line = offsets_.LineAt(start);
  long column = start - offsets_.Start(line);
  long left = end - start;
  while (left > 0) {
    const std::u16string& current = lines_[line];
    long take = std::min(left, static_cast<long>(current.size()) - column);
    text.append(current, static_cast<std::size_t>(column), static_cast<std::size_t>(take));
    left -= take;
    if (left > 0) {
      text.push_back(u'\n');
      --left;
      ++line;
      column = 0;
    }
  }
  return text;
}

void TextBuffer::Replace(long start, long end, const std::u16string& text) {
  int first = offsets_.LineAt(start);
  int last = offsets_.LineAt(end);
  std::size_t startColumn = static_cast<std::size_t>(start - offsets_.Start(first));
  std::size_t endColumn = static_cast<std::size_t>(end - offsets_.Start(last));
  if (first == last && text.find(u'\n') == std::u16string::npos) {
    lines_[first].replace(startColumn, endColumn - startColumn, text);
    offsets_.SetWeight(first, static_cast<long>(lines_[first].size()) + 1);
    return;
  }
  std::vector<std::u16string> pieces = SplitAtBreaks(text);
  pieces.front().insert(0, lines_[first], 0, startColumn);
  pieces.back().append(lines_[last], endColumn, std::u16string::npos);
  std::vector<long> weights = WeightsOf(pieces);
  lines_.erase(lines_.begin() + first + 1, lines_.begin() + last + 1);
  lines_[first] = std::move(pieces.front());
  lines_.insert(lines_.begin() + first + 1, std::make_move_iterator(pieces.begin() + 1),
                std::make_move_iterator(pieces.end()));
  offsets_.Splice(first, last - first + 1, weights);
}

void TextBuffer::ApplyEdit(long start, std::size_t removedLength, const std::u16string& inserted) {
  Replace(start, start + static_cast<long>(removedLength), inserted);
  anchor_ = caret_ = start + static_cast<long>(inserted.size());
  modified_ = true;
}

void TextBuffer::ReplaceSelection(const std::string& ansi, bool canUndo) {
  long start, end;
  GetSel(start, end);
  // A step that cannot be undone leaves the older steps pointing at text that has moved; the
  // text it removes is not kept.
  if (!canUndo) {
    ApplyEdit(start, static_cast<std::size_t>(end - start), DecodeLines(ansi));
    history_.Clear();
    return;
  }
  BufferEdit edit{start, Extract(start, end), DecodeLines(ansi)};
  ApplyEdit(start, edit.removed.size(), edit.inserted);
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
  ApplyEdit(edit.start, edit.inserted.size(), edit.removed);
  return true;
}

bool TextBuffer::Redo() {
  if (!history_.CanRedo()) return false;
  const BufferEdit& edit = history_.TakeRedo();
  ApplyEdit(edit.start, edit.removed.size(), edit.inserted);
  return true;
}

void TextBuffer::SetUndoLimit(int actions) { history_.SetLimit(actions); }

void TextBuffer::SetWholeText(std::vector<std::u16string> lines) {
  lines_ = std::move(lines);
  offsets_ = LineOffsets();
  offsets_.Splice(0, 0, WeightsOf(lines_));
  anchor_ = caret_ = 0;
  history_.Clear();
}

void TextBuffer::LoadFromFile(const std::string& path, const EditStreamCallback& producer) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  std::vector<std::u16string> lines;
  bool complete = ReadLines(file, producer ? producer : EditStreamCallback(ReadFromFile), lines);
  std::fclose(file);
  if (!complete) return;
  SetWholeText(std::move(lines));
  modified_ = false;
}

int TextBuffer::StreamInText(const EditStreamCallback& producer) {
  std::vector<std::u16string> lines;
  if (!ReadLines(nullptr, producer, lines)) return 0;
  SetWholeText(std::move(lines));
  return 1;
}

bool TextBuffer::SaveToFile(AtomicFile& target, const EditStreamCallback& consumer) {
  std::FILE* file = target.Open();
  if (!file) return false;
  EditStreamCallback write = consumer ? consumer : EditStreamCallback(WriteToFile);
  // Encoded line by line and handed out as soon as a request is full, so the encoded text is
  // never held whole beside the text.
  std::string bytes;
  std::size_t handedOut = 0;
  const auto handOut = [&](std::size_t least) {
    for (; bytes.size() - handedOut >= least && handedOut < bytes.size(); handedOut += kStreamRequestBytes) {
      long count = static_cast<long>(std::min<std::size_t>(kStreamRequestBytes, bytes.size() - handedOut));
      long written = 0;
      if (write(file, bytes.data() + handedOut, count, &written) != 0 || written != count) return false;
    }
    bytes.erase(0, std::min(handedOut, bytes.size()));
    handedOut = 0;
    return true;
  };
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    if (line > 0) bytes += "\r\n";
    AppendUtf16AsAnsi(lines_[line], bytes);
    if (bytes.size() >= kSaveChunkBytes && !handOut(kStreamRequestBytes)) {
      target.GiveUp();
      return false;
    }
  }
  if (!handOut(1)) {
    target.GiveUp();
    return false;
  }
  if (!target.Commit()) return false;
  modified_ = false;
  return true;
}

}  // namespace zv
