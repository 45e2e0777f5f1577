/*
 * Tests LyricUpload end to end. Against a RunningInbox it checks the file the service stores.
 * Against RawHttpServer it checks the exact request bytes, the number of attempts on a silent
 * server, and giving up by destroying the upload. AwaitedUpload turns the completion callback into
 * a promise, so each test can block until the upload reports its outcome.
 */
#include "net/lyric_upload.h"

#include <gtest/gtest.h>

#include <future>

#include "net/base64.h"
#include "net/inbox_fixture.h"
#include "net/raw_http_server.h"
#include "net/upload_message.h"

namespace zv {
namespace {

using test::RawHttpServer;
using test::RawReply;

const UploadFields kFields{"\xD6\xDC\xBD\xDC\xC2\xD7", "\xC7\xE7\xCC\xEC", "Album"};  // GBK artist and title
// The lyric ends one line with a lone "\n", so the stored copy shows that every break comes back
// as "\r\n".
const std::string kLyric = "[ti:\xC7\xE7\xCC\xEC]\r\n[00:01.00]\xB9\xCA\xCA\xC2\r\n[00:02.50]b\n";

// An upload whose outcome can be awaited.
struct AwaitedUpload {
  std::promise<bool> outcome;
  std::unique_ptr<LyricUpload> upload;

  // The callback captures this, so an AwaitedUpload must stay where it was built while the upload
  // runs.
  AwaitedUpload(const std::string& url, const std::string& message, PostPolicy policy = PostPolicy()) {
    upload = std::make_unique<LyricUpload>(
        UploadContext{url, message, [this](bool success) { outcome.set_value(success); }}, policy);
  }
  // A promise gives its future only once, so Outcome can be called only once per upload.
  bool Outcome() { return outcome.get_future().get(); }
};

TEST(LyricUploadTest, TheServiceStoresTheLyricAsSent) {
  test::RunningInbox inbox;
  AwaitedUpload upload(inbox.Url(), ComposeUploadMessage(kFields, kLyric));
  ASSERT_TRUE(upload.Outcome());
  // The GBK artist and title appear in the stored file name as the UTF-8 text written here.
  const std::string stored = inbox.Folder().Path("周杰伦 - 晴天.lrc");
  EXPECT_EQ(test::ReadFile(stored), "[ti:\xC7\xE7\xCC\xEC]\r\n[00:01.00]\xB9\xCA\xCA\xC2\r\n[00:02.50]b\r\n");
}

TEST(LyricUploadTest, TheBodyIsTheBase64OfTheMessageAndNothingElse) {
  RawHttpServer server(RawReply{RawReply::Action::Answer, test::HttpAnswer("200 OK", "", "thanks")});
  const std::string message = ComposeUploadMessage(kFields, kLyric);
  AwaitedUpload upload(server.Url(), message);
  ASSERT_TRUE(upload.Outcome());
  const std::string request = server.Requests().at(0);
  // The request line is an HTTP/1.0 POST to the URL's path, and everything after the head is
  // exactly the Base64 of the message.
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /music.qx HTTP/1.0");
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), EncodeBase64(message));
}

TEST(LyricUploadTest, FailsAfterBothAttempts) {
  RawHttpServer server(RawReply{RawReply::Action::Silent, ""});
  // Two attempts with a 200 ms time-out and a 10 ms pause; on failure the callback reports false.
  AwaitedUpload upload(server.Url(), "2%09S:|M:|A:|LRC:", {2, 200, std::chrono::milliseconds(10)});
  EXPECT_FALSE(upload.Outcome());
  // The server records a request only after reading it, which can come after the client has given
  // up, so wait before counting.
  server.WaitForRequests(2);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(LyricUploadTest, AnUploadGivenUpInFlightEndsAtOnceAndTellsNobody) {
  RawHttpServer server(RawReply{RawReply::Action::Silent, ""});
  bool told = false;
  // With the default policy an attempt would wait 30 s. Destroying the upload must end it at once
  // without calling back or trying again.
  auto upload = std::make_unique<LyricUpload>(
      UploadContext{server.Url(), "2%09S:|M:|A:|LRC:", [&told](bool) { told = true; }});  // 30 s attempts
  server.WaitForRequests(1);
  upload.reset();
  EXPECT_FALSE(told);
  EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace zv
