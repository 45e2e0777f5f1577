/*
 * Each upload runs Run on a thread of its own, which posts the Base64 text through PostData with
 * the upload's own cancel token.
 */
#include "net/lyric_upload.h"

#include "net/base64.h"

namespace zv {

LyricUpload::LyricUpload(UploadContext context, PostPolicy policy)
    : context_(std::move(context)), policy_(policy), worker_([this] { Run(); }) {}

LyricUpload::~LyricUpload() {
  cancel_.Cancel();
  worker_.join();
}

void LyricUpload::Run() {
  const std::string encoded = EncodeBase64(context_.message);
  char reply[kReplyBufferBytes];
  int replySize = kReplyBufferBytes;
  const bool success = PostData(context_.url, encoded, reply, replySize, nullptr, policy_, &cancel_) == 0;
  if (context_.notify && !cancel_.Cancelled()) context_.notify(success);
}

}  // namespace zv
