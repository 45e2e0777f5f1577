#include "lyric/line_decoder.h"

#include "platform/codepage/codepage.h"

namespace zv {
namespace {

// A line without its "\n": a final '\r' before it belongs to the break.
std::string_view WithoutBreak(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

template <typename Complete>
void LineDecoder::SplitLines(std::string_view bytes, Complete complete) {
  std::size_t from = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', from)) {
    if (pending_.empty()) {
      complete(bytes.substr(from, at - from));
    } else {
      pending_.append(bytes.substr(from, at - from));
      complete(pending_);
      pending_.clear();
    }
    from = at + 1;
  }
  pending_.append(bytes.substr(from));
}

void LineDecoder::Feed(std::string_view bytes, std::u16string& out) {
  SplitLines(bytes, [&out](std::string_view line) {
    AppendAnsiAsUtf16(WithoutBreak(line), out);
    out += u'\n';
  });
}

void LineDecoder::Finish(std::u16string& out) {
  AppendAnsiAsUtf16(pending_, out);
  pending_.clear();
}

void LineDecoder::Feed(std::string_view bytes, std::vector<std::u16string>& lines) {
  SplitLines(bytes, [&lines](std::string_view line) {
    AppendAnsiAsUtf16(WithoutBreak(line), lines.back());
    lines.emplace_back();
  });
}

void LineDecoder::Finish(std::vector<std::u16string>& lines) {
  AppendAnsiAsUtf16(pending_, lines.back());
  pending_.clear();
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
