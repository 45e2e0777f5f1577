/*
 * Checks that the document keeps track of a lyric file's encoding across loads and saves. A failed
 * read of an existing path keeps the encoding, while a missing path resets both encodings to GBK.
 * A read encoding set beforehand decides how a UTF-16 file without a mark is read. A byte that is
 * not valid UTF-8 is written back unchanged by GBK saves.
 */
#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "document/encoded_lyric_samples.h"

namespace zv::test {
namespace {

class LyricDocumentEncodingTest : public DocumentTest {};

TEST_F(LyricDocumentEncodingTest, AFailedLoadKeepsTheEncodingAndANewLyricIsGbk) {
  const std::string utf8 = folder_.Write("utf8.lrc", u8"[ti:歌]\r\n你好\r\n");
  ASSERT_TRUE(document_.LoadLyric(utf8));
  EXPECT_EQ(document_.LyricFileEncoding(), FileEncoding::Utf8);
  EXPECT_EQ(document_.SaveEncoding(), FileEncoding::Utf8);

  prompter_.messageAnswers.push_back(MessageAnswer::Ok);
  EXPECT_FALSE(document_.LoadLyric(folder_.Root().string()));  // a folder cannot be read
  EXPECT_EQ(document_.LyricFileEncoding(), FileEncoding::Utf8);

  // The save encoding is set to something other than GBK so the checks below show that loading a
  // missing path reset it.
  document_.SetSaveEncoding(FileEncoding::Utf16Be);
  EXPECT_FALSE(document_.LoadLyric(folder_.Path("new.lrc")));  // not there yet: a new lyric
  EXPECT_EQ(document_.LyricFileEncoding(), FileEncoding::Gbk);
  EXPECT_EQ(document_.SaveEncoding(), FileEncoding::Gbk);
}

TEST_F(LyricDocumentEncodingTest, ANamedEncodingOverridesTheDetection) {
  const std::string path = folder_.Write("song.lrc", Utf16Bytes(u"[ti:歌]\r\n你好", false));  // no mark
  document_.SetReadEncoding(FileEncoding::Utf16Le);
  ASSERT_TRUE(document_.LoadLyric(path));
  EXPECT_EQ(Text(), Gbk(u"你好"));
  EXPECT_EQ(LyricHeader::Instance().title, Gbk(u"歌"));
}

TEST_F(LyricDocumentEncodingTest, CarriedBytesStayBytesInEveryLaterGbkSave) {
  const std::string path = folder_.Write("song.lrc", std::string(u8"\uFEFF[ti:歌]\r\na") + "\xC3" "b");
  ASSERT_TRUE(document_.LoadLyric(path));
  document_.SetSaveEncoding(FileEncoding::Gbk);
  const std::string expected = Gbk(u"[ti:歌]\r\na") + "\xC3" "b";
  // The second pass starts with the file encoding already GBK from the first save, and the lone
  // 0xC3 byte must still come out as it was.
  for (int save = 0; save < 2; ++save) {
    ASSERT_TRUE(document_.WriteLyric(path));
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(document_.LyricFileEncoding(), FileEncoding::Gbk);
  }
}

}  // namespace
}  // namespace zv::test
