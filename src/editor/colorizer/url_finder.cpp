/*
 * Scans UTF-16 text from left to right for web addresses. At each word start, PrefixAt tests the
 * six prefixes, ignoring ASCII case. A match is then extended over address characters and trimmed
 * of trailing punctuation. The scan resumes after it.
 */
#include "editor/colorizer/url_finder.h"

#include <array>

namespace zv {
namespace {

const std::array<std::u16string_view, 6> kPrefixes = {u"http://", u"https://", u"ftp://", u"file://", u"mailto:", u"www."};

bool IsAsciiAlnum(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char16_t LowerAscii(char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + ('a' - 'A')) : c; }

bool IsAddressCharacter(char16_t c) {
  return IsAsciiAlnum(c) || std::u16string_view(u"-._~:/?#@!$&'()*+,;=%").find(c) != std::u16string_view::npos;
}

bool IsTrailingPunctuation(char16_t c) { return std::u16string_view(u".,;:!?')").find(c) != std::u16string_view::npos; }

// Length of the prefix that `text` starts with at `at`, or 0.
std::size_t PrefixAt(std::u16string_view text, std::size_t at) {
  for (std::u16string_view prefix : kPrefixes) {
    // Skips any prefix longer than the text left after `at`, so the comparison below never reads
    // past the end; the caller keeps `at` below the size.
    if (text.size() - at < prefix.size()) continue;
    std::size_t i = 0;
    while (i < prefix.size() && LowerAscii(text[at + i]) == prefix[i]) ++i;
    if (i == prefix.size()) return prefix.size();
  }
  return 0;
}

}  // namespace

std::vector<UrlRange> FindUrls(std::u16string_view text) {
  std::vector<UrlRange> urls;
  std::size_t i = 0;
  while (i < text.size()) {
    bool wordStart = i == 0 || !IsAsciiAlnum(text[i - 1]);
    std::size_t prefix = wordStart ? PrefixAt(text, i) : 0;
    if (prefix == 0) {
      ++i;
      continue;
    }
    std::size_t end = i + prefix;
    while (end < text.size() && IsAddressCharacter(text[end])) ++end;
    while (end > i + prefix && IsTrailingPunctuation(text[end - 1])) --end;
    if (end > i + prefix) urls.push_back({static_cast<long>(i), static_cast<long>(end - i)});
    // Even without a range the scan jumps past the prefix, so its own characters are not tried
    // again as starts.
    i = end > i + prefix ? end : i + prefix;
  }
  return urls;
}

}  // namespace zv
