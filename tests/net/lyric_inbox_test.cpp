/*
 * Tests the lyric inbox at three levels. ParseUploadBody and StoredFileName are checked as plain
 * functions on a Base64 body and on a parsed lyric. The running service is checked over loopback
 * HTTP through RunningInbox, using status codes and the files left in the fixture's folder. Stop
 * before Serve and StoreLyric into a missing folder are checked on their own.
 */
#include "lyric_inbox/lyric_inbox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net/base64.h"
#include "net/http_client.h"
#include "net/inbox_fixture.h"

namespace zv {
namespace {

// ParseUploadBody takes the Base64 text of a message, so the cases are written in plain text and
// encoded here.
std::string Body(const std::string& message) { return EncodeBase64(message); }

TEST(InboxMessageTest, TakesTheMessageApart) {
  const struct {
    std::string message;
    ReceivedLyric lyric;
  } cases[] = {
      {"2%09S:ar|M:ti|A:al|LRC:a<br>b<br>", {"ar", "ti", "al", "a\r\nb\r\n"}},
      {"2%09S:|M:|A:|LRC:", {"", "", "", ""}},
      {"2%09S:a|b|M:t|A:x|LRC:|M:y", {"a|b", "t", "x", "|M:y"}},
      // "\x81|" is one GBK character: its trail byte is no separator.
      {"2%09S:\x81|M:|M:t|A:|LRC:", {"\x81|M:", "t", "", ""}},
  };
  // In the third case the artist runs up to the first "|M:", so "a|b" keeps its bar, and the lyric
  // is all that follows "LRC:", so a later "|M:y" stays lyric text; in the first case each "<br>"
  // comes back as "\r\n".
  for (const auto& c : cases) {
    const std::optional<ReceivedLyric> lyric = ParseUploadBody(Body(c.message));
    ASSERT_TRUE(lyric) << c.message;
    EXPECT_EQ(lyric->artist, c.lyric.artist);
    EXPECT_EQ(lyric->title, c.lyric.title);
    EXPECT_EQ(lyric->album, c.lyric.album);
    EXPECT_EQ(lyric->lyric, c.lyric.lyric);
  }
}

TEST(InboxMessageTest, RefusesWhatIsNoUpload) {
  EXPECT_FALSE(ParseUploadBody("not base64!"));
  EXPECT_FALSE(ParseUploadBody(""));
  // These fail for a missing LRC field, fields out of order, a leading "1" in place of "2" and a
  // raw line break in the lyric; the last message is built with its length, 19 bytes, so that it
  // keeps its zero byte.
  for (const std::string& message : std::vector<std::string>{"2%09S:a|M:t|A:al", "2%09S:a|A:al|M:t|LRC:x", "1%09S:a|M:t|A:al|LRC:x",
                                    "2%09S:a|M:t|A:al|LRC:line\r\n", std::string("2%09S:a|M:t|A:\0|LRC:", 19)})
    EXPECT_FALSE(ParseUploadBody(Body(message))) << message;
}

TEST(InboxMessageTest, NamesTheFileAfterArtistAndTitle) {
  const struct {
    std::string artist;
    std::string title;
    std::string name;
  } cases[] = {
      {"\xD6\xDC\xBD\xDC\xC2\xD7", "\xC7\xE7\xCC\xEC", "周杰伦 - 晴天.lrc"},
      {"AC/DC", "T\x01NT", "AC_DC - T_NT.lrc"},
      {"..", "x", "_. - x.lrc"},
      {"\xFF", "x", "_ - x.lrc"},
      {std::string(300, 'a'), "x", std::string(200, 'a') + ".lrc"},
      {std::string(99, 'a') + "\xC7\xE7\xC7\xE7\xC7\xE7\xC7\xE7\xC7\xE7", "",
       std::string(99, 'a') + "晴晴晴晴晴 - .lrc"},
      {std::string(198, 'a') + "\xC7\xE7", "", std::string(198, 'a') + ".lrc"},
  };
  // Slashes, control bytes, a leading dot and undecodable bytes become "_". The name is cut at 200
  // bytes before ".lrc", so 300 'a' leave neither " - " nor the title. The cut never splits a
  // character: after 198 'a' the next character does not fit, so it is dropped whole.
  for (const auto& c : cases) EXPECT_EQ(StoredFileName({c.artist, c.title, "", ""}), c.name) << c.artist;
}

// Each test gets its own service with a 4096-byte body limit.
class LyricInboxTest : public ::testing::Test {
 protected:
  int Post(const std::string& body) {
    CHttpClient client;
    HttpResponse response;
    client.Request(inbox_.Url(), kHttpPost, -1, body, response);
    return response.status;
  }
  // Sorted, so the comparison does not depend on the order in which the directory lists its
  // entries.
  std::vector<std::string> StoredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(inbox_.Folder().Root()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::RunningInbox inbox_{4096};
};

// The same artist and title twice gives a second file with " (2)" rather than an overwrite. A
// missing LRC field gets 400. About 4023 message bytes grow to 5364 in Base64, over the 4096
// limit, so that post gets 413.
TEST_F(LyricInboxTest, KeepsEveryLyricReceivedAndNothingMalformedOrTooLarge) {
  EXPECT_EQ(Post(Body("2%09S:a|M:t|A:al|LRC:one")), 200);
  EXPECT_EQ(Post(Body("2%09S:a|M:t|A:al|LRC:two")), 200);
  EXPECT_EQ(Post(Body("2%09S:a|M:t|A:al")), 400);
  EXPECT_EQ(Post(Body("2%09S:a|M:big|A:al|LRC:" + std::string(4000, 'x'))), 413);
  // " (2)" sorts first because a space comes before '.' in byte order.
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"a - t (2).lrc", "a - t.lrc"}));
  EXPECT_EQ(test::ReadFile(inbox_.Folder().Path("a - t.lrc")), "one");
  EXPECT_EQ(test::ReadFile(inbox_.Folder().Path("a - t (2).lrc")), "two");
}

// Serve returns at once after an earlier Stop, where otherwise this test would block for good.
TEST(LyricInboxStopTest, AStopBeforeServingKeepsItFromServing) {
  test::TempFolder folder;
  LyricInbox inbox(folder.Root().string());
  ASSERT_GT(inbox.Bind("127.0.0.1", 0), 0);
  inbox.Stop();
  EXPECT_TRUE(inbox.Serve());
}

TEST(StoreLyricTest, AFolderThatCannotBeWrittenStoresNothing) {
  // A folder that cannot be written gives nullopt rather than a file name.
  EXPECT_EQ(StoreLyric("/nonexistent-folder", {"a", "t", "", "x"}), std::nullopt);
}

}  // namespace
}  // namespace zv
