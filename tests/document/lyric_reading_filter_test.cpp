#include "document/lyric_reading_filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/temp_folder.h"
#include "lyric/lyric_buffer.h"

namespace {

using zv::LyricHeader;
using zv::LyricReadingFilter;

struct Drained {
  std::string text;
  std::vector<long> answers;
};

// Asks the filter for `request` bytes at a time until it answers 0, as the editor does.
Drained Drain(const std::string& fileBytes, long request, LyricHeader& header) {
  zv::test::TempFolder folder;
  std::FILE* file = std::fopen(folder.Write("in.lrc", fileBytes).c_str(), "rb");
  LyricReadingFilter filter(header);
  Drained drained;
  std::vector<char> buffer(static_cast<std::size_t>(request));
  for (;;) {
    long got = -1;
    EXPECT_EQ(filter(file, buffer.data(), request, &got), 0);
    EXPECT_GE(got, 0);
    EXPECT_LE(got, request);
    if (got <= 0) break;
    drained.answers.push_back(got);
    drained.text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  std::fclose(file);
  EXPECT_TRUE(filter.FileOpened());
  EXPECT_FALSE(filter.ReadFailed());
  return drained;
}

std::string Filtered(const std::string& fileBytes, long request = zv::kStreamRequestBytes) {
  LyricHeader header;
  return Drain(fileBytes, request, header).text;
}

TEST(LyricReadingFilterTest, TakesOutHeaderLinesAndAppliesTheOffsetFromThereOn) {
  LyricHeader header;
  std::string text = Drain(
      "[00:10.00]before\r\n[ti:Song]\r\n[AR:Singer]tail\r\n[offset:500]\r\n[00:10.00]x\r\n[00:75.00][00:01.00]y\r\n"
      "la [00:01.00]\r\n[re:tool]\r\n",
      zv::kStreamRequestBytes, header).text;
  EXPECT_EQ(text, "[00:10.00]before\n[00:10.50]x\n[01:15.50][00:01.50]y\nla [00:01.00]\n[re:tool]\n");
  EXPECT_EQ(header.title, "Song");
  EXPECT_EQ(header.artist, "Singer");
  EXPECT_EQ(header.offset, 500);
}

TEST(LyricReadingFilterTest, KeepsEveryByteButTheCrBeforeAnLf) {
  EXPECT_EQ(Filtered("a\r\nb\rc\r\r\nd\x1a" "e\n" + std::string("\0f", 2) + "\r"),
            "a\nb\rc\r\nd\x1a" "e\n" + std::string("\0f", 2) + "\r");
  EXPECT_EQ(Filtered(""), "");
  // A byte-order mark stays, so a header behind it is lyric text.
  EXPECT_EQ(Filtered("\xEF\xBB\xBF[ti:x]\n"), "\xEF\xBB\xBF[ti:x]\n");
}

TEST(LyricReadingFilterTest, FillsARequestWhileMoreThan512BytesAreFreeAndHoldsBackWhatDoesNotFit) {
  std::string line(99, 'a');
  line += '\n';
  std::string file;
  for (int i = 0; i < 50; ++i) file += line;
  LyricHeader header;
  Drained drained = Drain(file, 4096, header);
  EXPECT_EQ(drained.text, file);
  EXPECT_EQ(drained.answers, (std::vector<long>{3600, 1400}));

  std::string big(2999, 'b');
  big += '\n';
  drained = Drain(big + big, 4096, header);
  EXPECT_EQ(drained.answers, (std::vector<long>{3000, 3000}));
}

TEST(LyricReadingFilterTest, LinesLongerThanAPieceOrARequestAreSplitNeverDropped) {
  std::string file = std::string(5000, 'x') + "\r\n" + std::string(9000, 'y') + "\ntail";
  std::string expected = std::string(5000, 'x') + "\n" + std::string(9000, 'y') + "\ntail";
  for (long request : {4096L, 1000L, 513L, 512L, 7L, 1L}) {
    EXPECT_EQ(Filtered(file, request), expected) << request;
  }
  // The CR of a CR LF at the edge of a piece or a request is dropped all the same.
  std::string edge = std::string(4093, 'z') + "\r\nnext\r\n";
  EXPECT_EQ(Filtered(edge, 4096), std::string(4093, 'z') + "\nnext\n");
  EXPECT_EQ(Filtered(edge, 4094), std::string(4093, 'z') + "\nnext\n");
}

TEST(LyricReadingFilterTest, OnlyTheFirstPieceOfALongLineIsExamined) {
  // The rest of a long header line goes with it; a tag inside a long line is never shifted.
  LyricHeader header;
  std::string text = Drain("[ti:a]" + std::string(5000, 'x') + "\n[offset:1000]\n" + std::string(4093, 'y') +
                               "[00:01.00]z\n[00:01.00]w\n",
                           4096, header).text;
  EXPECT_EQ(text, std::string(4093, 'y') + "[00:01.00]z\n[00:02.00]w\n");
  EXPECT_EQ(header.title, "a");
}

}  // namespace
