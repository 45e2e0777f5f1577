#pragma once
// One lyric upload in flight. Each upload has a context of its own (endpoint, message, whom to
// tell) and a worker thread that encodes the message in Base64, posts it and reports the
// outcome; the caller never waits for the network.
#include <functional>
#include <string>
#include <thread>

#include "net/cancel_token.h"
#include "net/post_data.h"

namespace zv {

struct UploadContext {
  std::string url;      // the endpoint
  std::string message;  // the composed message (see upload_message.h)
  // Told once, on the worker thread, whether the post succeeded; not told when the upload is
  // given up before it ends.
  std::function<void(bool success)> notify;
};

class LyricUpload {
 public:
  // The reply of the service is read into a buffer of this size and otherwise ignored.
  static constexpr int kReplyBufferBytes = 2048;

  // Starts the worker at once.
  explicit LyricUpload(UploadContext context, PostPolicy policy = PostPolicy());
  // Gives the upload up if it still runs (its request ends at once) and waits for the worker.
  ~LyricUpload();
  LyricUpload(const LyricUpload&) = delete;
  LyricUpload& operator=(const LyricUpload&) = delete;

 private:
  void Run();

  UploadContext context_;
  PostPolicy policy_;
  CancelToken cancel_;
  std::thread worker_;
};

}  // namespace zv
