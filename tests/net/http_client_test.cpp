/*
 * Drives CHttpClient against RawHttpServer on the loopback interface, which answers with scripted
 * bytes, resets or stays silent, and records each request it receives. The tests check the exact
 * bytes of the request, which statuses count as success for each method, how the body is read, how
 * a timeout or CancelToken ends a request, and how each kind of proxy is spoken to. Request
 * returns 1 on success and 0 on failure, filling HttpResponse either way.
 */
#include "net/http_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "net/cancel_token.h"
#include "net/raw_http_server.h"

namespace zv {
namespace {

using test::HttpAnswer;
using test::RawHttpServer;
using test::RawReply;

constexpr int kShortTimeoutMs = 300;
// -1 lets a request wait for ever; only a cancel or the server ends it.
constexpr int kNoTimeout = -1;

// Wraps raw bytes as a reply the server sends to every request.
RawReply Answer(const std::string& bytes) { return {RawReply::Action::Answer, bytes}; }

// The request's head lines, without the request line.
std::vector<std::string> HeaderLines(const std::string& request) {
  std::vector<std::string> lines;
  const std::size_t end = request.find("\r\n\r\n");
  // Starts after the request line and stops at the blank line. For "POST / HTTP/1.0\r\nA:
  // 1\r\n\r\n", end falls on the CRLF after "A: 1", so the bound end + 2 lets that last line in.
  for (std::size_t start = request.find("\r\n") + 2; start < end + 2;) {
    const std::size_t next = request.find("\r\n", start);
    lines.push_back(request.substr(start, next - start));
    start = next + 2;
  }
  return lines;
}

TEST(HttpClientTest, PostSpeaksHttp10WithTheHeadersInOrderAndTheBodyAsGiven) {
  RawHttpServer server(Answer(HttpAnswer("200 OK", "Content-Length: 3\r\nX-Reply: yes\r\n", "ok!")));
  CHttpClient client;
  HttpResponse response;
  const std::string body = "MiUwOVM6+/==";
  ASSERT_EQ(client.Request(server.Url("/music.qx?a=1"), kHttpPost, kNoTimeout, body, response), 1);

  const std::string request = server.Requests().at(0);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /music.qx?a=1 HTTP/1.0");
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
  // The vector comparison also fixes the order of the headers.
  const std::vector<std::string> expected = {
      "Host: 127.0.0.1:" + std::to_string(server.Port()),
      std::string("User-Agent: ") + CHttpClient::kUserAgent,
      "Accept: */*",
      "Accept-Language: zh-cn,zh;q=0.5",
      "Keep-Alive: 300",
      "Content-Type: application/x-www-form-urlencoded",
      "Content-Length: " + std::to_string(body.size()),
  };
  EXPECT_EQ(HeaderLines(request), expected);

  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "ok!");
  // The headers come back verbatim, status line and closing blank line included.
  EXPECT_EQ(response.headers, "HTTP/1.0 200 OK\r\nContent-Length: 3\r\nX-Reply: yes\r\n\r\n");
}

TEST(HttpClientTest, AContentTypeTextOfSeveralLinesSendsEachLine) {
  RawHttpServer server(Answer(HttpAnswer("200 OK", "", "")));
  CHttpClient client;
  client.SetContentType("Content-Type: text/plain\r\nX-Extra: 1\r\n");
  HttpResponse response;
  ASSERT_EQ(client.Request(server.Url(), kHttpPost, kNoTimeout, "x", response), 1);
  const std::vector<std::string> lines = HeaderLines(server.Requests().at(0));
  // Skipping the five fixed lines and the final Content-Length leaves what the custom text put in
  // place of the default Content-Type.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end() - 1),
            (std::vector<std::string>{"Content-Type: text/plain", "X-Extra: 1"}));
}

TEST(HttpClientTest, GetAsksForTheRestWhenResumingAndTakes206) {
  RawHttpServer server(Answer(HttpAnswer("206 Partial Content", "", "rest")));
  CHttpClient client;
  HttpResponse response;
  // The last argument, 4096, is the offset to resume from.
  ASSERT_EQ(client.Request(server.Url("/song.mp3"), kHttpGet, kNoTimeout, "", response, 4096), 1);
  EXPECT_EQ(response.body, "rest");
  const std::string request = server.Requests().at(0);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /song.mp3 HTTP/1.0");
  const std::vector<std::string> lines = HeaderLines(request);
  // From index 2, after Host and User-Agent: a GET carries no Accept-Language, Keep-Alive or
  // content headers, and its Range line has no space after the colon.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"Accept: */*", "Range:bytes=4096-"}));
}

TEST(HttpClientTest, OnlyTheSuccessStatusesOfEachMethodSucceed) {
  const struct {
    int method;
    const char* status;
    int result;
  } cases[] = {
      {kHttpPost, "200 OK", 1},       {kHttpPost, "206 Partial Content", 0}, {kHttpPost, "204 No Content", 0},
      {kHttpPost, "302 Found", 0},    {kHttpPost, "500 Internal Server Error", 0},
      {kHttpGet, "200 OK", 1},        {kHttpGet, "206 Partial Content", 1},  {kHttpGet, "404 Not Found", 0},
  };
  for (const auto& c : cases) {
    // Every answer carries a Location header, so a 302 would point somewhere if redirects were
    // followed.
    RawHttpServer server(Answer(HttpAnswer(c.status, "Location: http://127.0.0.1:1/\r\n", "text")));
    CHttpClient client;
    HttpResponse response;
    EXPECT_EQ(client.Request(server.Url(), c.method, kNoTimeout, "x", response), c.result) << c.status;
    EXPECT_EQ(response.status, std::atoi(c.status)) << c.status;
    // The status is recorded even on failure, but the body only on success.
    EXPECT_EQ(response.body, c.result ? "text" : "") << c.status;
    EXPECT_EQ(server.Requests().size(), 1u) << "a redirect is not followed: " << c.status;
  }
}

TEST(HttpClientTest, TheBodyIsReadWholeWhateverLengthWasAnnounced) {
  const std::string large(300000, 'L');
  const struct {
    const char* name;
    std::string answer;
    std::string body;
  } cases[] = {
      {"far larger than announced", HttpAnswer("200 OK", "Content-Length: 10\r\n", large), large},
      {"no length", HttpAnswer("200 OK", "", large), large},
      {"empty with length", HttpAnswer("200 OK", "Content-Length: 0\r\n", ""), ""},
      {"empty without length", HttpAnswer("200 OK", "", ""), ""},
  };
  for (const auto& c : cases) {
    RawHttpServer server(Answer(c.answer));
    CHttpClient client;
    HttpResponse response;
    EXPECT_EQ(client.Request(server.Url(), kHttpPost, kNoTimeout, "x", response), 1) << c.name;
    EXPECT_EQ(response.body, c.body) << c.name;
  }
}

TEST(HttpClientTest, AResetConnectionOrASilentServerFails) {
  // Reset drops the connection; Silent never replies, which the short timeout ends.
  const RawReply faults[] = {{RawReply::Action::Reset, ""}, {RawReply::Action::Silent, ""}};
  for (const RawReply& fault : faults) {
    RawHttpServer server(fault);
    CHttpClient client;
    HttpResponse response;
    EXPECT_EQ(client.Request(server.Url(), kHttpPost, kShortTimeoutMs, "x", response), 0);
    EXPECT_EQ(response.status, 0);
  }
}

TEST(HttpClientTest, ARequestWithoutTimeOutEndsWhenCancelled) {
  RawHttpServer server(RawReply{RawReply::Action::Silent, ""});
  CancelToken cancel;
  // Without a timeout only the cancel can end this request, so it runs on another thread.
  auto result = std::async(std::launch::async, [&] {
    CHttpClient client;
    HttpResponse response;
    return client.Request(server.Url(), kHttpPost, kNoTimeout, "x", response, 0, &cancel);
  });
  // Waiting for the request makes the cancel arrive while the client is waiting for a reply.
  server.WaitForRequests(1);
  cancel.Cancel();
  EXPECT_EQ(result.get(), 0);

  CHttpClient client;  // a token given before the request stops it before it connects
  HttpResponse response;
  EXPECT_EQ(client.Request(server.Url(), kHttpPost, kNoTimeout, "x", response, 0, &cancel), 0);
  // The already-cancelled token made no second connection.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpClientTest, AnHttpsUrlIsSpokenOverTls) {
  // The server resets after reading, so the handshake fails; only the first bytes it received
  // matter.
  RawHttpServer server(RawReply{RawReply::Action::Reset, ""});
  CHttpClient client;
  HttpResponse response;
  const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/music.qx";
  EXPECT_EQ(client.Request(url, kHttpPost, kShortTimeoutMs, "x", response), 0);
  server.WaitForRequests(1);
  const std::string hello = server.Requests().at(0);
  ASSERT_GE(hello.size(), 2u);
  EXPECT_EQ(hello.substr(0, 2), "\x16\x03");  // a TLS handshake record, not a plain request
}

TEST(HttpClientTest, UrlsThatNameNoServerFailWithoutConnecting) {
  // An empty URL, no host, port 0, and a port above 65535.
  for (const char* url : {"", "http:///music.qx", "http://127.0.0.1:0/x", "http://127.0.0.1:70000/x"}) {
    CHttpClient client;
    HttpResponse response;
    EXPECT_EQ(client.Request(url, kHttpPost, kShortTimeoutMs, "x", response), 0) << url;
  }
}

// Each test gets a new proxy server that answers everything with "via proxy"; TearDown clears
// http_proxy so the environment test cannot affect the others.
class ProxyTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("http_proxy"); }

  RawHttpServer proxy_{Answer(HttpAnswer("200 OK", "", "via proxy"))};
  CHttpClient client_;
  HttpResponse response_;
};

TEST_F(ProxyTest, AnHttpProxyGetsTheWholeUrlAndTheAccount) {
  client_.SetProxy(kProxyHttp, "127.0.0.1", "user", "secret", proxy_.Port());
  EXPECT_TRUE(client_.ProxyValid());
  // Names under .invalid never resolve, so any answer must have come through the proxy.
  ASSERT_EQ(client_.Request("http://lyrics.invalid/music.qx", kHttpPost, kNoTimeout, "x", response_), 1);
  EXPECT_EQ(response_.body, "via proxy");
  const std::string request = proxy_.Requests().at(0);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST http://lyrics.invalid/music.qx HTTP/1.0");
  EXPECT_NE(request.find("\r\nProxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"), std::string::npos);  // user:secret
}

TEST_F(ProxyTest, AnAccountIsSentOnlyWhileTheSettingIsValid) {
  // One character over the limit makes the setting invalid.
  const std::string tooLong(CHttpClient::kMaxProxyText + 1, 'p');
  client_.SetProxy(kProxyHttp, "127.0.0.1", "user", tooLong.c_str(), proxy_.Port());
  EXPECT_FALSE(client_.ProxyValid());
  // The request still goes through the proxy, but without the account.
  ASSERT_EQ(client_.Request("http://lyrics.invalid/music.qx", kHttpPost, kNoTimeout, "x", response_), 1);
  EXPECT_EQ(proxy_.Requests().at(0).find("Proxy-Authorization"), std::string::npos);
  // A null user name also leaves the setting invalid.
  client_.SetProxy(kProxyHttp, "127.0.0.1", nullptr, "", proxy_.Port());
  EXPECT_FALSE(client_.ProxyValid());
}

TEST_F(ProxyTest, ASocksProxyIsSpokenToInSocks4) {
  client_.SetProxy(kProxySocks, "127.0.0.1", "", "", proxy_.Port());
  // The proxy answers with HTTP text, not a SOCKS reply, so the request fails and only the
  // greeting it received is checked.
  EXPECT_EQ(client_.Request("http://127.0.0.1:8080/music.qx", kHttpPost, kShortTimeoutMs, "x", response_), 0);
  proxy_.WaitForRequests(1);
  const std::string greeting = proxy_.Requests().at(0);
  ASSERT_GE(greeting.size(), 8u);
  EXPECT_EQ(greeting.substr(0, 8), std::string("\x04\x01\x1F\x90\x7F\x00\x00\x01", 8));  // connect 127.0.0.1:8080
}

TEST_F(ProxyTest, PreconfiguredAccessFollowsTheEnvironmentAndDirectAccessIgnoresIt) {
  // http_proxy points at the proxy server for both requests below.
  setenv("http_proxy", proxy_.Url("").c_str(), 1);
  RawHttpServer target(Answer(HttpAnswer("200 OK", "", "direct")));

  client_.SetProxy(kProxyPreconfig, "", "", "", 80);
  ASSERT_EQ(client_.Request(target.Url(), kHttpPost, kNoTimeout, "x", response_), 1);
  EXPECT_EQ(response_.body, "via proxy");

  client_.SetProxy(kProxyDirect, "", "", "", 80);
  ASSERT_EQ(client_.Request(target.Url(), kHttpPost, kNoTimeout, "x", response_), 1);
  EXPECT_EQ(response_.body, "direct");
  // Only the first request reached the proxy; the direct one went to target.
  EXPECT_EQ(proxy_.Requests().size(), 1u);
}

TEST_F(ProxyTest, AnUnknownAccessTypeSendsNothing) {
  // 4 is none of the named proxy kinds, so no connection is made.
  client_.SetProxy(4, "127.0.0.1", "", "", proxy_.Port());
  EXPECT_EQ(client_.Request(proxy_.Url(), kHttpPost, kShortTimeoutMs, "x", response_), 0);
  EXPECT_TRUE(proxy_.Requests().empty());
}

}  // namespace
}  // namespace zv
