// Any bytes decode and encode back to the very same bytes, and scans land on whole characters.
// Plain bytes measure, cut and encode as their decoded text does, and the plain text buffer,
// which keeps plain lines as bytes, gives after any edits what the same edits give on the
// decoded UTF-16 text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lyric/line_decoder.h"
#include "lyric/text_buffer.h"
#include "platform/codepage/codepage.h"

namespace {

void CheckPlainBytes(const std::string& bytes, const std::u16string& decoded) {
  const std::size_t length = zv::PlainAnsiLength(bytes);
  std::string plain;
  const bool encodable = zv::AppendUtf16AsPlainAnsi(decoded, plain);
  if (length == zv::kNotPlainAnsi) return;
  if (length != decoded.size() || !encodable || plain != bytes) std::abort();
  for (std::size_t units = 0; units <= length; ++units) {
    const std::size_t offset = zv::PlainAnsiOffset(bytes, units);
    if (zv::AnsiToUtf16(bytes.substr(0, offset)) != decoded.substr(0, units)) std::abort();
  }
}

// The UTF-16 text with its line breaks as "\r\n", encoded: what the buffer must hand out.
std::string Encoded(std::u16string_view text) {
  std::u16string withCrLf;
  for (char16_t c : text) {
    if (c == u'\n') withCrLf += u'\r';
    withCrLf += c;
  }
  return zv::Utf16ToAnsi(withCrLf);
}

// An undo (or redo) of the model: the text goes back to the last one kept in `from`, and the text
// it had is kept in `to`; false when there is none to go back to.
bool StepBack(std::vector<std::u16string>& from, std::vector<std::u16string>& to, std::u16string& model) {
  if (from.empty()) return false;
  to.push_back(std::move(model));
  model = std::move(from.back());
  from.pop_back();
  return true;
}

// Loads the text into a buffer and into the UTF-16 model, then applies to both the edits that
// `ops` describes, four bytes each (start, end, what, how many bytes to put in), comparing
// them after each.
void CheckBufferAgainstModel(std::string_view ops, std::string_view text, std::string_view pool, std::size_t piece) {
  zv::TextBuffer buffer;
  std::string rest(text);
  buffer.StreamInText([&rest, piece](std::FILE*, char* out, long count, long* transferred) {
    const std::size_t n = std::min({rest.size(), piece, static_cast<std::size_t>(count)});
    std::copy_n(rest.data(), n, out);
    rest.erase(0, n);
    *transferred = static_cast<long>(n);
    return 0;
  });
  std::u16string model = zv::DecodeLines(text);
  std::vector<std::u16string> undo, redo;
  for (std::size_t at = 0; at + 4 <= ops.size(); at += 4) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(ops[at + k]); };
    const long end = static_cast<long>(model.size());
    const long start = std::min<long>(byte(0) % (end + 1), byte(1) % (end + 1));
    const long stop = std::max<long>(byte(0) % (end + 1), byte(1) % (end + 1));
    buffer.SetSel(byte(0) % (end + 1), byte(1) % (end + 1));
    switch (byte(2) % 4) {
      case 0: {
        const std::string_view inserted = pool.substr(0, std::min<std::size_t>(byte(3) % 8, pool.size()));
        pool.remove_prefix(inserted.size());
        const bool canUndo = byte(2) & 4;
        buffer.ReplaceSelection(std::string(inserted), canUndo);
        if (canUndo) {
          undo.push_back(model);
        } else {
          undo.clear();
        }
        redo.clear();
        model.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(stop - start),
                      zv::DecodeLines(inserted));
        break;
      }
      case 1:
        if (buffer.Undo() != StepBack(undo, redo, model)) std::abort();
        break;
      case 2:
        if (buffer.Redo() != StepBack(redo, undo, model)) std::abort();
        break;
      default: {
        if (buffer.GetSelText() != Encoded(std::u16string_view(model).substr(start, stop - start))) std::abort();
        const std::size_t breakBefore = start == 0 ? std::u16string::npos : model.rfind(u'\n', start - 1);
        const long first = breakBefore == std::u16string::npos ? 0 : static_cast<long>(breakBefore) + 1;
        const long last = static_cast<long>(std::min(model.find(u'\n', first), model.size()));
        const bool lineRight = buffer.LineIndex(buffer.LineFromChar(start)) == first;
        if (!lineRight || buffer.LineLength(start) != last - first) std::abort();
      }
    }
    if (buffer.GetTextLength() != static_cast<long>(model.size())) std::abort();
    if (buffer.GetWholeText() != Encoded(model)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string decoded = zv::AnsiToUtf16(bytes);
  if (zv::Utf16ToAnsi(decoded) != bytes) std::abort();
  CheckPlainBytes(bytes, decoded);

  for (std::size_t i = 0; i < bytes.size(); i += zv::AnsiCharLength(bytes, i)) {
    std::size_t length = zv::AnsiCharLength(bytes, i);
    if ((length != 1 && length != 2 && length != 4) || i + length > bytes.size()) std::abort();
  }
  for (char c : {']', '|', ':'}) {
    std::size_t found = zv::FindAnsiChar(bytes, c);
    if (found != std::string::npos && bytes[found] != c) std::abort();
  }
  // Encoding arbitrary UTF-16 never fails; it gives "?" for what it cannot write.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  zv::Utf16ToAnsi(units);
  std::string plain;
  if (zv::AppendUtf16AsPlainAnsi(units, plain) && zv::AnsiToUtf16(plain) != units) std::abort();

  // The first byte tells how many edits follow it; the rest is the text and then the bytes put in.
  if (size == 0) return 0;
  const std::string_view input(bytes);
  const std::size_t opBytes = std::min<std::size_t>(4 * (data[0] % 16), size - 1);
  const std::string_view ops = input.substr(1, opBytes);
  const std::string_view rest = input.substr(1 + opBytes);
  CheckBufferAgainstModel(ops, rest.substr(0, rest.size() / 2), rest.substr(rest.size() / 2), 1 + data[0] / 16);
  return 0;
}
