#pragma once
// Finding web addresses in a line of text, so the editor can show them as links.
#include <string_view>
#include <vector>

namespace zv {

struct UrlRange {
  long start = 0;
  long length = 0;
  bool operator==(const UrlRange& o) const { return start == o.start && length == o.length; }
};

// The addresses in `text`, in order: a scheme (http://, https://, ftp://, file://, mailto:) or
// "www." at the start of a word, in any case, followed by at least one address character; the
// address ends before the first character that cannot be part of one, and trailing punctuation
// (. , ; : ! ? ' and a closing parenthesis) is not part of it.
std::vector<UrlRange> FindUrls(std::u16string_view text);

}  // namespace zv
