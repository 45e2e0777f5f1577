#pragma once
// Splitting a request URL into scheme, host, port and path, as the HTTP client does before it
// connects. Each part is at most 1023 bytes.
#include <string>
#include <string_view>

namespace zv {

struct UrlParts {
  std::string scheme;  // "http" when the URL names none
  std::string host;
  int port = 80;       // 443 for "https" and 80 otherwise, unless the URL gives one
  std::string path;    // from the first "/" after the host to the end, query included; may be empty
};

// "scheme://host:port/path", "host:port/path" and "host/path" all split; a URL without "/"
// after its first colon has no scheme. The port is the number after a colon in the host part
// (digits at its start, 0 when there are none). A host in square brackets ("[::1]:8080") keeps
// its colons.
UrlParts SplitUrl(std::string_view url);

// True for the scheme "https" (in any case): the request is spoken over TLS.
bool IsSecureScheme(std::string_view scheme);

}  // namespace zv
