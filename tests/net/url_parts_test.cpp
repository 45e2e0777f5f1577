/*
 * Tests SplitUrl on whole and partial URLs and on parts too long to keep. The scheme defaults to
 * http, and the port defaults to 443 for https in any case and to 80 otherwise. The host ends at
 * ':' or '/', with IPv6 brackets kept. The path keeps its query, colons and double slashes.
 */
#include "net/url_parts.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(UrlPartsTest, SplitsSchemeHostPortAndPath) {
  const struct {
    const char* url;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
  } cases[] = {
      {"http://lyrics.example.com/music.qx?id=3&x=y", "http", "lyrics.example.com", 80, "/music.qx?id=3&x=y"},
      {"https://lyrics.example.com/music.qx", "https", "lyrics.example.com", 443, "/music.qx"},
      {"HTTPS://h/p", "HTTPS", "h", 443, "/p"},
      {"lyrics.example.com:8080/music.qx", "http", "lyrics.example.com", 8080, "/music.qx"},
      {"http://127.0.0.1:9000", "http", "127.0.0.1", 9000, ""},
      {"http://host", "http", "host", 80, ""},
      {"ftp://host/a", "ftp", "host", 80, "/a"},
      {"host", "http", "host", 80, ""},
      {"host:abc/p", "http", "host", 0, "/p"},
      {"host:12ab/p", "http", "host", 12, "/p"},
      {"host:99999999999999/p", "http", "host", 1000000, "/p"},
      {"http://[::1]:8080/music.qx", "http", "[::1]", 8080, "/music.qx"},
      {"https://[::1]/x", "https", "[::1]", 443, "/x"},
      {"http:/", "http", "", 80, ""},
      {"", "http", "", 80, ""},
      {"http://h/a:b//c", "http", "h", 80, "/a:b//c"},
  };
  // Port text is read as leading digits: "abc" gives 0, "12ab" gives 12, and a huge number is held
  // at 1000000.
  for (const auto& c : cases) {
    const UrlParts parts = SplitUrl(c.url);
    EXPECT_EQ(parts.scheme, c.scheme) << c.url;
    EXPECT_EQ(parts.host, c.host) << c.url;
    EXPECT_EQ(parts.port, c.port) << c.url;
    EXPECT_EQ(parts.path, c.path) << c.url;
  }
}

TEST(UrlPartsTest, EachPartIsCutTo1023Bytes) {
  const std::string longHost(2000, 'h');
  const std::string longPath = "/" + std::string(2000, 'p');
  // A 1500-byte scheme is cut to 1023 and the host is too, yet ":81" after the whole host is still
  // read, so the parts are split before each is cut.
  const UrlParts parts = SplitUrl(std::string(1500, 's') + "://" + longHost + ":81" + longPath);
  EXPECT_EQ(parts.scheme.size(), 1023u);
  EXPECT_EQ(parts.host, longHost.substr(0, 1023));
  EXPECT_EQ(parts.port, 81);
  EXPECT_EQ(parts.path, longPath.substr(0, 1023));
}

}  // namespace
}  // namespace zv
