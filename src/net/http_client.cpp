/*
 * Runs one HTTP request per Request call on libcurl. An easy handle is set up with URL, proxy,
 * headers and body, then RunTransfer drives it through a multi handle of its own so that a
 * CancelToken can wake the wait and abort it. Received gathers headers and body through two
 * callbacks, and the body is capped at kMaxBodyBytes. Handles and header lists are owned by
 * unique_ptrs with libcurl deleters, so they are freed on every return path.
 */
#include "net/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "net/cancel_token.h"
#include "net/url_parts.h"

namespace zv {
namespace {

// Caps each poll, so the loop checks the cancel flag at least once a second even when no waker
// cuts the poll short.
constexpr long kMaxPollMs = 1000;  // libcurl wakes sooner when its own timers need it

void EnsureCurlReady() {
  static std::once_flag once;
  // call_once keeps the global setup to a single run even when clients are created on different
  // threads.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

class HeaderList {
 public:
  bool Add(const std::string& line) {
    curl_slist* grown = curl_slist_append(list_.get(), line.c_str());
    if (!grown) return false;
    // curl_slist_append returns the list's head, so the old pointer is released rather than freed
    // before the unique_ptr takes the head; this keeps the nodes from being freed twice.
    list_.release();
    list_.reset(grown);
    return true;
  }
  // Each line of a header text such as "Content-Type: text/plain\r\n".
  bool AddLines(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      if (end > start && !Add(text.substr(start, end - start))) return false;
      // A CR LF pair leaves an empty piece between CR and LF, which the end > start test skips;
      // e.g. "A: b\r\n" adds only "A: b".
      start = end + 1;
    }
    return true;
  }
  curl_slist* get() const { return list_.get(); }

 private:
  std::unique_ptr<curl_slist, ListDeleter> list_;
};

// What the server sends back, collected as it arrives.
struct Received {
  std::string headers;
  std::string body;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  std::string& body = static_cast<Received*>(user)->body;
  const size_t bytes = size * count;
  // The check subtracts from the cap, so body.size() + bytes cannot overflow.
  if (bytes > CHttpClient::kMaxBodyBytes - body.size()) return 0;  // libcurl fails the transfer
  body.append(data, bytes);
  return bytes;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
  static_cast<Received*>(user)->headers.append(data, size * count);
  return size * count;
}

void WakeMulti(void* multi) { curl_multi_wakeup(static_cast<CURLM*>(multi)); }

// Runs the transfer to its end, its time-out, or the cancel signal (aborted).
CURLcode RunTransfer(CURL* easy, CancelToken* cancel) {
  MultiHandle multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // This stays the result when the token was already cancelled at registration, when it is
  // cancelled during the loop, or when perform or poll fails; only a finished transfer replaces
  // it.
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  if (!cancel || cancel->Register(&WakeMulti, multi.get())) {
    for (;;) {
      int running = 0;
      if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
      if (!running) {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
          if (message->msg == CURLMSG_DONE) result = message->data.result;
        break;
      }
      if (cancel && cancel->Cancelled()) break;
      if (curl_multi_poll(multi.get(), nullptr, 0, kMaxPollMs, nullptr) != CURLM_OK) break;
    }
    // The waker is unregistered before the multi handle is destroyed, so a later Cancel cannot
    // wake a freed handle.
    if (cancel) cancel->Unregister();
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

std::string CurlUrl(const UrlParts& parts) {
  return std::string(IsSecureScheme(parts.scheme) ? "https://" : "http://") + parts.host + ":" +
         std::to_string(parts.port) + (parts.path.empty() ? "/" : parts.path);
}

}  // namespace

CHttpClient::CHttpClient() { EnsureCurlReady(); }

CHttpClient::~CHttpClient() = default;

void CHttpClient::SetProxy(int accessType, const char* host, const char* user, const char* password, int port) {
  accessType_ = accessType;
  proxyPort_ = port;
  bool valid = true;
  auto take = [&valid](std::string& field, const char* text) {
    // A null or over-long text clears its own field and marks the whole setting not valid; the
    // other fields are still taken.
    if (text && std::char_traits<char>::length(text) <= kMaxProxyText) {
      field = text;
    } else {
      field.clear();
      valid = false;
    }
  };
  take(proxyHost_, host);
  take(proxyUser_, user);
  take(proxyPassword_, password);
  proxyValid_ = valid;
}

int CHttpClient::Request(const std::string& url, int method, int timeoutMs, std::string_view body,
                         HttpResponse& response, int resumeOffset, CancelToken* cancel) {
  response = HttpResponse();
  if (accessType_ < kProxyDirect || accessType_ > kProxySocks) return 0;
  const UrlParts parts = SplitUrl(url);
  if (parts.host.empty() || parts.port < 1 || parts.port > 65535) return 0;

  EasyHandle easy(curl_easy_init());
  if (!easy) return 0;
  CURL* e = easy.get();
  Received received;
  curl_easy_setopt(e, CURLOPT_URL, CurlUrl(parts).c_str());
  curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // A request given up while a host name is still being looked up ends at once; the look-up
  // finishes on its own.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  // The body is read to the end of the connection, however long the server said it would be.
  curl_easy_setopt(e, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
  // libcurl reads 0 as no limit, so a time-out of 0 becomes 1 ms; a negative one leaves the option
  // unset, which means no limit.
  if (timeoutMs >= 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : 1));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CollectBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CollectHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &received);

  const std::string proxyAddress = proxyHost_ + ":" + std::to_string(proxyPort_);
  switch (accessType_) {
    // An empty proxy string also makes libcurl ignore the proxy environment variables.
    case kProxyDirect: curl_easy_setopt(e, CURLOPT_PROXY, ""); break;
    case kProxyPreconfig: break;
    case kProxyHttp: curl_easy_setopt(e, CURLOPT_PROXY, ("http://" + proxyAddress).c_str()); break;
    case kProxySocks: curl_easy_setopt(e, CURLOPT_PROXY, ("socks4://" + proxyAddress).c_str()); break;
  }
  if (proxyValid_ && !proxyUser_.empty()) curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, proxyUser_.c_str());
  if (proxyValid_ && !proxyPassword_.empty()) curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, proxyPassword_.c_str());

  const bool post = method == kHttpPost;
  HeaderList headers;
  bool listed = headers.Add("Accept: */*");
  if (post) {
    listed = listed && headers.Add("Accept-Language: zh-cn,zh;q=0.5") && headers.Add("Keep-Alive: 300") &&
             headers.AddLines(contentType_);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size is set before COPYPOSTFIELDS, so the copy takes body.size() bytes, embedded zeros
    // included, and the body need not outlive this call.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
  } else {
    // Asks for the bytes from the offset to the end; e.g. 500 gives "Range:bytes=500-", and a 206
    // answer then counts as success.
    if (resumeOffset != 0) listed = listed && headers.Add("Range:bytes=" + std::to_string(resumeOffset) + "-");
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  if (!listed) return 0;
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode result = RunTransfer(e, cancel);
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  const bool accepted = status == 200 || (!post && status == 206);
  if (result != CURLE_OK || !accepted) return 0;
  response.headers = std::move(received.headers);
  response.body = std::move(received.body);
  return 1;
}

}  // namespace zv
