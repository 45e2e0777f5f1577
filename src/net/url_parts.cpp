#include "net/url_parts.h"

#include <cctype>

namespace zv {
namespace {

constexpr std::size_t kMaxPartBytes = 1023;
constexpr int kMaxPortDigitsValue = 1000000;  // beyond any port; further digits do not change that

std::string Part(std::string_view text) { return std::string(text.substr(0, kMaxPartBytes)); }

// The decimal digits at the start of the text, as atoi reads them, held below overflow.
int LeadingNumber(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    if (value >= kMaxPortDigitsValue) return kMaxPortDigitsValue;
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

bool IsSecureScheme(std::string_view scheme) { return EqualsIgnoringCase(scheme, "https"); }

UrlParts SplitUrl(std::string_view url) {
  UrlParts parts;
  std::string_view rest = url;
  const std::size_t colon = url.find(':');
  if (colon != std::string_view::npos && colon + 1 < url.size() && url[colon + 1] == '/') {
    parts.scheme = Part(url.substr(0, colon));
    rest = url.substr(colon + 3 <= url.size() ? colon + 3 : url.size());
  } else {
    parts.scheme = "http";
  }

  const std::size_t slash = rest.find('/');
  const std::string_view hostPart = rest.substr(0, slash);
  if (slash != std::string_view::npos) parts.path = Part(rest.substr(slash));

  // A bracketed address runs to its "]"; the port's colon comes after it.
  std::size_t hostEnd = 0;
  if (!hostPart.empty() && hostPart.front() == '[') {
    const std::size_t close = hostPart.find(']');
    if (close != std::string_view::npos) hostEnd = close + 1;
  }
  const std::size_t portColon = hostPart.find(':', hostEnd);
  parts.host = Part(hostPart.substr(0, portColon));
  if (portColon != std::string_view::npos)
    parts.port = LeadingNumber(hostPart.substr(portColon + 1));
  else
    parts.port = IsSecureScheme(parts.scheme) ? 443 : 80;
  return parts;
}

}  // namespace zv
