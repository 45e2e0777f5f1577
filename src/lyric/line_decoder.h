#pragma once
// Splitting ANSI text (codepage.h) that arrives in pieces, as a stream producer hands it out, into
// lines at every line break ("\r\n" or "\n"; a lone '\r' stays a character of its line), and
// decoding it into UTF-16 with every break as u'\n'. Each line is taken on its own once it is
// complete, so the result is the same however the text was cut into pieces, and only the
// unfinished line is held back.
#include <string>
#include <string_view>

namespace zv {

class LineDecoder {
 public:
  // Hands the bytes of each line that `bytes` completes, without its break, to `complete`.
  template <typename Complete>
  void SplitLines(std::string_view bytes, Complete complete);
  // Hands the bytes of the last line (after the final break) to `complete` and starts afresh.
  template <typename Complete>
  void FinishLines(Complete complete);

  // Appends to `out` the lines that `bytes` completes, each decoded with its break.
  void Feed(std::string_view bytes, std::u16string& out);
  // Appends the last line decoded and starts afresh.
  void Finish(std::u16string& out);

 private:
  // A line without its "\n": a final '\r' before it belongs to the break.
  static std::string_view WithoutBreak(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  std::string pending_;
};

// The whole text at once.
std::u16string DecodeLines(std::string_view ansi);

template <typename Complete>
void LineDecoder::SplitLines(std::string_view bytes, Complete complete) {
  std::size_t from = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', from)) {
    if (pending_.empty()) {
      complete(WithoutBreak(bytes.substr(from, at - from)));
    } else {
      pending_.append(bytes.substr(from, at - from));
      complete(WithoutBreak(pending_));
      pending_.clear();
    }
    from = at + 1;
  }
  pending_.append(bytes.substr(from));
}

template <typename Complete>
void LineDecoder::FinishLines(Complete complete) {
  complete(std::string_view(pending_));
  pending_.clear();
}

}  // namespace zv
