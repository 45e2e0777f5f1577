#pragma once
// A small synchronous HTTP client on libcurl. One request is one call: the URL, the method, an
// optional body and a time-out go in; the status, the raw response headers and the body come
// out. Requests speak HTTP/1.0 with a fixed browser user agent; an "https" URL is spoken over
// TLS. The time-out is libcurl's own: when it runs out the call returns failure and everything
// of the request is released; no thread is ever killed.
#include <string>
#include <string_view>

namespace zv {

class CancelToken;

enum HttpMethod : int { kHttpGet = 0, kHttpPost = 1 };

// How requests reach the network.
enum ProxyAccess : int {
  kProxyDirect = 0,      // straight to the server, whatever the environment says
  kProxyPreconfig = 1,   // the system's settings: the http_proxy, https_proxy and no_proxy variables
  kProxyHttp = 2,        // through an HTTP proxy
  kProxySocks = 3,       // through a SOCKS (version 4) proxy
};

struct HttpResponse {
  int status = 0;       // HTTP status code; 0 when no answer was read
  std::string headers;  // the raw response headers, CR LF separated
  std::string body;
};

class CHttpClient {
 public:
  static constexpr char kUserAgent[] =
      "Mozilla/5.0 (Windows; U; Windows NT 5.1; zh-CN; rv:1.8.1.5) Gecko/20070713 (RadUdaz) Firefox/2.0.0.5";
  static constexpr char kDefaultContentType[] = "Content-Type: application/x-www-form-urlencoded\r\n";
  static constexpr std::size_t kMaxProxyText = 255;
  // A body beyond this size fails the request rather than filling memory.
  static constexpr std::size_t kMaxBodyBytes = 64u << 20;

  CHttpClient();
  virtual ~CHttpClient();
  CHttpClient(const CHttpClient&) = delete;
  CHttpClient& operator=(const CHttpClient&) = delete;

  // Stores access type and port, and each text that is given and at most 255 characters long;
  // a missing or longer text is cleared and makes the proxy setting not valid. User and password
  // are used only while the setting is valid. An access type outside 0–3 makes every request fail.
  void SetProxy(int accessType, const char* host, const char* user, const char* password, int port);
  bool ProxyValid() const { return proxyValid_; }
  // The content-type header text sent with a POST body (one or more "Name: value\r\n" lines).
  void SetContentType(const std::string& header) { contentType_ = header; }

  // Runs one request: POST for kHttpPost, GET for anything else; a GET with a resume offset asks
  // for the rest from there. timeoutMs −1 means no limit. Success (1) is a POST answered with
  // 200, or a GET answered with 200 or 206, whose body was read whole, whatever length the
  // server announced. On failure (0) headers and body are left empty; the status is still given
  // when the server answered. A given cancel token ends the request early, as a failure.
  int Request(const std::string& url, int method, int timeoutMs, std::string_view body, HttpResponse& response,
              int resumeOffset = 0, CancelToken* cancel = nullptr);

 private:
  std::string contentType_ = kDefaultContentType;
  std::string proxyUser_;
  std::string proxyPassword_;
  std::string proxyHost_;
  int proxyPort_ = 0;
  int accessType_ = kProxyDirect;
  bool proxyValid_ = false;
};

}  // namespace zv
