/*
 * Makes up to policy.attempts POST requests through one direct-access client. Between attempts it
 * rests on the cancel token, so a cancel ends the wait at once.
 */
#include "net/post_data.h"

#include <cstring>
#include <thread>

#include "net/cancel_token.h"
#include "net/http_client.h"

namespace zv {
namespace {

constexpr int kDirectProxyPort = 80;

// Rests between attempts; false when the rest was cut short by the cancel token.
bool Rest(std::chrono::milliseconds pause, CancelToken* cancel) {
  if (!cancel) {
    std::this_thread::sleep_for(pause);
    return true;
  }
  // WaitFor returns true when the token is cancelled, so its result is inverted here.
  return !cancel->WaitFor(pause);
}

}  // namespace

int PostData(const std::string& url, std::string_view data, char* out, int& outSize, const char* contentType,
             const PostPolicy& policy, CancelToken* cancel) {
  if (outSize < 1) return -1;  // no room even for the terminating zero
  CHttpClient client;
  out[0] = '\0';
  client.SetProxy(kProxyDirect, "", "", "", kDirectProxyPort);
  if (contentType) client.SetContentType(contentType);

  for (int attempt = 0; attempt < policy.attempts; ++attempt) {
    HttpResponse response;
    if (client.Request(url, kHttpPost, policy.attemptTimeoutMs, data, response, 0, cancel)) {
      std::size_t length = response.body.size();
      // E.g. a 10-byte body with outSize 4 copies 3 bytes, writes the zero at out[3] and sets
      // outSize to 3.
      if (length >= static_cast<std::size_t>(outSize)) length = outSize - 1;
      std::memcpy(out, response.body.data(), length);
      out[length] = '\0';
      outSize = static_cast<int>(length);
      return 0;
    }
    // A rest cut short by the token ends the loop at once with -1, so no further attempt is made.
    if (!Rest(policy.pause, cancel)) return -1;
  }
  return -1;
}

}  // namespace zv
