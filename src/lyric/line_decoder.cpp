#include "lyric/line_decoder.h"

#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// Decodes one line without its "\n" (a final '\r' before it belongs to the break).
void AppendLine(std::string_view line, bool broken, std::u16string& out) {
  if (broken && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  AppendAnsiAsUtf16(line, out);
  if (broken) out += u'\n';
}

}  // namespace

void LineDecoder::Feed(std::string_view bytes, std::u16string& out) {
  std::size_t from = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', from)) {
    if (pending_.empty()) {
      AppendLine(bytes.substr(from, at - from), true, out);
    } else {
      pending_.append(bytes.substr(from, at - from));
      AppendLine(pending_, true, out);
      pending_.clear();
    }
    from = at + 1;
  }
  pending_.append(bytes.substr(from));
}

void LineDecoder::Finish(std::u16string& out) {
  AppendLine(pending_, false, out);
  pending_.clear();
}

std::u16string DecodeLines(std::string_view ansi) {
  std::u16string out;
  out.reserve(ansi.size());
  LineDecoder decoder;
  decoder.Feed(ansi, out);
  decoder.Finish(out);
  return out;
}

}  // namespace zv
