#include "lyric/line_decoder.h"

#include "platform/codepage/codepage.h"

namespace zv {

void LineDecoder::Feed(std::string_view bytes, std::u16string& out) {
  SplitLines(bytes, [&out](std::string_view line) {
    AppendAnsiAsUtf16(line, out);
    out += u'\n';
  });
}

void LineDecoder::Finish(std::u16string& out) {
  FinishLines([&out](std::string_view line) { AppendAnsiAsUtf16(line, out); });
}

std::u16string DecodeLines(std::string_view ansi) {
  std::u16string out;
  // A text of one line (such as a tag put in) is decoded as it is.
  if (ansi.find('\n') == std::string_view::npos) {
    AppendAnsiAsUtf16(ansi, out);
    return out;
  }
  out.reserve(ansi.size());
  LineDecoder decoder;
  decoder.Feed(ansi, out);
  decoder.Finish(out);
  return out;
}

}  // namespace zv
