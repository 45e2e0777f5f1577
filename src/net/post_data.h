#pragma once
// Posting data with retries: the one use the lyric upload makes of the HTTP client.
#include <chrono>
#include <string>
#include <string_view>

namespace zv {

class CancelToken;

// How many attempts a post makes, how long each may take and how long it rests after each
// failed one (also after the last). The defaults are the product's; tests shorten them.
struct PostPolicy {
  int attempts = 2;
  int attemptTimeoutMs = 30000;
  std::chrono::milliseconds pause{2000};
};

// Posts `data` to `url` with a fresh client and direct access, up to `policy.attempts` times.
// 0 on the first attempt that succeeds (see CHttpClient::Request): the reply body is copied
// into `out`, at most outSize − 1 bytes followed by a zero, and outSize becomes the number of
// bytes copied (0 for an empty body). −1 when every attempt failed or the cancel token was given. `out` holds at least one
// byte; `contentType` (null: the client's default) replaces the content-type header.
int PostData(const std::string& url, std::string_view data, char* out, int& outSize, const char* contentType,
             const PostPolicy& policy = PostPolicy(), CancelToken* cancel = nullptr);

}  // namespace zv
