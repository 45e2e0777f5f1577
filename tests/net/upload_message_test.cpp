/*
 * Tests the upload message built from fields and a lyric. It checks the layout
 * "2%09S:…|M:…|A:…|LRC:…", that line breaks in every field become "<br>", and that a zero byte
 * ends its text. It also checks that a lyric file is read as raw bytes and gives nullopt when it
 * cannot be read.
 */
#include "net/upload_message.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"

namespace zv {
namespace {

// The title's "|" goes into the message as it stands, with no escaping.
const UploadFields kFields{"\xD6\xDC\xBD\xDC\xC2\xD7", "Title|x", "Album"};  // the artist in GBK

TEST(UploadMessageTest, LaysOutFieldsAndLyricAfterTheStart) {
  EXPECT_EQ(ComposeUploadMessage(kFields, "[00:01.00]a"),
            "2%09S:\xD6\xDC\xBD\xDC\xC2\xD7|M:Title|x|A:Album|LRC:[00:01.00]a");
  EXPECT_EQ(ComposeUploadMessage(UploadFields{}, ""), "2%09S:|M:|A:|LRC:");
}

TEST(UploadMessageTest, EveryLineBreakBecomesABreakTag) {
  const struct {
    std::string lyric;
    std::string end;
  } cases[] = {
      {"a\r\nb", "LRC:a<br>b"},
      {"a\rb", "LRC:a<br>b"},
      {"a\nb", "LRC:a<br>b"},
      {"a\n\rb", "LRC:a<br><br>b"},
      {"a\r\r\nb\r\n", "LRC:a<br><br>b<br>"},
  };
  // "\r\n" is one break, but "\n\r" is two, and "\r\r\n" is a lone "\r" followed by "\r\n".
  for (const auto& c : cases) {
    const std::string message = ComposeUploadMessage(kFields, c.lyric);
    EXPECT_EQ(message.substr(message.size() - c.end.size()), c.end) << c.end;
  }
  // substr(6) skips "2%09S:", leaving the artist, title and album with their breaks turned into
  // tags.
  EXPECT_EQ(ComposeUploadMessage({"x\r\ny", "t\n", "\ra"}, "").substr(6), "x<br>y|M:t<br>|A:<br>a|LRC:");
}

TEST(UploadMessageTest, AZeroByteEndsItsText) {
  // Both strings are built with their lengths so they keep the zero byte; "ar\0x" gives "ar" and
  // "ab\0cd" gives "ab".
  EXPECT_EQ(ComposeUploadMessage({std::string("ar\0x", 4), "t", "a"}, std::string("ab\0cd", 5)),
            "2%09S:ar|M:t|A:a|LRC:ab");
}

TEST(UploadMessageTest, ReadsTheLyricFileAsBytes) {
  test::TempFolder folder;
  // The 13 bytes hold a zero followed by "tail", and the file's message matches one built from the
  // bytes before the zero.
  const std::string path = folder.Write("song.lrc", std::string("[ti:x]\r\n\xC4\xE3\0tail", 13));
  EXPECT_EQ(ComposeUploadMessageFromFile(path, kFields), ComposeUploadMessage(kFields, "[ti:x]\r\n\xC4\xE3"));
  EXPECT_EQ(ComposeUploadMessageFromFile(folder.Write("empty.lrc", ""), {}), "2%09S:|M:|A:|LRC:");
  EXPECT_EQ(ComposeUploadMessageFromFile("", kFields), std::nullopt);
  EXPECT_EQ(ComposeUploadMessageFromFile(folder.Path("missing.lrc"), kFields), std::nullopt);
  // A path that opens but cannot be read: nothing to send, and no exception out of the reading.
  EXPECT_EQ(ComposeUploadMessageFromFile(folder.Root().string(), kFields), std::nullopt);
}

}  // namespace
}  // namespace zv
