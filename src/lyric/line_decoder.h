#pragma once
// Decoding ANSI text (codepage.h) that arrives in pieces, as a stream producer hands it out, into
// UTF-16 with every line break ("\r\n" or "\n") as u'\n'; a lone '\r' stays a character of its
// line. Each line is decoded on its own once it is complete, so the result is the same however
// the text was cut into pieces, and only the unfinished line is held back.
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class LineDecoder {
 public:
  // Appends to `out` the lines that `bytes` completes, each with its break.
  void Feed(std::string_view bytes, std::u16string& out);
  // Appends the last line (the bytes after the final break) and starts afresh.
  void Finish(std::u16string& out);

  // The same into a list of lines without their breaks: each line completed is decoded onto the
  // end of lines.back(), and a new last line begun after it.
  void Feed(std::string_view bytes, std::vector<std::u16string>& lines);
  void Finish(std::vector<std::u16string>& lines);

 private:
  // Hands each line that `bytes` completes, without its "\n", to `complete`.
  template <typename Complete>
  void SplitLines(std::string_view bytes, Complete complete);

  std::string pending_;
};

// The whole text at once.
std::u16string DecodeLines(std::string_view ansi);

}  // namespace zv
