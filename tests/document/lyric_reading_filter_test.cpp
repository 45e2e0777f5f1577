#include "document/lyric_reading_filter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "document/failing_stream.h"
#include "document/fed_pipe.h"
#include "document/temp_folder.h"
#include "lyric/lyric_buffer.h"
#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

using zv::LyricHeader;
using zv::LyricReadingFilter;
using zv::LyricReadProblem;

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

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
  EXPECT_EQ(filter.Status().problem, zv::LyricReadProblem::None);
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
  // The filter passes a byte-order mark on as text (the document takes it off before, when it
  // reads the file as UTF-8), so a header behind it is lyric text here.
  EXPECT_EQ(Filtered("\xEF\xBB\xBF[ti:x]\n"), "\xEF\xBB\xBF[ti:x]\n");
}

// The file is read in blocks of many kilobytes: a CR LF or a lone CR reads the same wherever a
// block ends.
TEST(LyricReadingFilterTest, LineBreaksReadTheSameAcrossTheEndOfARead) {
  for (std::size_t before : {65533u, 65534u, 65535u, 65536u, 131070u, 131071u, 131072u}) {
    const std::string lead(before, 'a');
    EXPECT_EQ(Filtered(lead + "\r\nb\rc\r\n\r"), lead + "\nb\rc\n\r") << before;
    EXPECT_EQ(Filtered(lead + "\rb\r"), lead + "\rb\r") << before;
  }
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

// What an editor holding "kept" (modified) makes of a stream read through the filter.
struct Streamed {
  int result;
  zv::LyricReadStatus status;
  std::string text;
  bool modified;
};

Streamed StreamThroughFilter(std::FILE* file, std::size_t limit = zv::kLyricByteLimit) {
  zv::TextBuffer editor;
  editor.StreamInText(zv::testing::StringProducer("kept"));
  editor.SetModify(true);
  LyricHeader header;
  LyricReadingFilter filter(header, limit);
  int result = editor.StreamInText([&](std::FILE*, char* buffer, long count, long* transferred) {
    return filter(file, buffer, count, transferred);
  });
  return {result, filter.Status(), editor.GetLine(0), editor.GetModify()};
}

TEST(LyricReadingFilterTest, AReadErrorPartWayFailsTheWholeReadSoTheEditorKeepsItsText) {
  std::string lyric = "[ti:Song]\r\n";
  for (int i = 0; i < 1000; ++i) lyric += "[00:01.00]line\r\n";  // several requests' worth
  zv::test::FailingStream stream(lyric, EIO);
  Streamed streamed = StreamThroughFilter(stream.Stream());
  EXPECT_EQ(streamed.result, 0);
  EXPECT_EQ(streamed.text, "kept");
  EXPECT_TRUE(streamed.modified);
  EXPECT_EQ(streamed.status.problem, LyricReadProblem::ReadError);
  EXPECT_EQ(streamed.status.error, EIO);
  EXPECT_EQ(zv::DescribeLyricReadProblem(streamed.status), std::strerror(EIO));
}

TEST(LyricReadingFilterTest, ReadingStopsPastTheLimitWhateverTheSource) {
  constexpr std::size_t kLimit = 64 * 1024;
  std::string lines;
  while (lines.size() < kLimit) lines += "[00:01.00]la\r\n";
  lines.resize(kLimit);  // ends in a CR: it counts, whether an LF follows or not

  zv::test::TempFolder folder;
  std::FILE* exact = std::fopen(folder.Write("exact.lrc", lines).c_str(), "rb");
  Streamed whole = StreamThroughFilter(exact, kLimit);
  std::fclose(exact);
  EXPECT_EQ(whole.result, 1);
  EXPECT_EQ(whole.status.problem, LyricReadProblem::None);
  EXPECT_EQ(whole.text, "[00:01.00]la");

  std::FILE* over = std::fopen(folder.Write("over.lrc", lines + "\n").c_str(), "rb");
  std::FILE* zero = std::fopen("/dev/zero", "rb");
  zv::test::FedPipe pipe(lines + lines);
  std::FILE* piped = std::fopen(pipe.Path().c_str(), "rb");
  for (std::FILE* file : {over, zero, piped}) {
    ASSERT_NE(file, nullptr);
    Streamed streamed = StreamThroughFilter(file, kLimit);
    std::fclose(file);
    EXPECT_EQ(streamed.result, 0);
    EXPECT_EQ(streamed.text, "kept");
    EXPECT_TRUE(streamed.modified);
    EXPECT_EQ(streamed.status.problem, LyricReadProblem::TooLarge);
  }
  zv::LyricReadStatus limit{LyricReadProblem::TooLarge, 0, zv::kLyricByteLimit};
  EXPECT_EQ(zv::DescribeLyricReadProblem(limit), "larger than 256 MB: reading stopped");
}

}  // namespace

// Filtering a text where it lies gives what the filter hands out from a file, header included:
// also where tags rewritten longer outgrow the bytes read before them (at the very start, part-way,
// at the end), across long lines and every kind of break; past the limit it fails.
TEST(LyricReadingFilterTest, FilteringInPlaceGivesWhatAFileGives) {
  const std::string longLine = "[00:01.00]" + std::string(5000, 'x') + "[00:02.00]";
  const std::string texts[] = {
      "",
      "[ti:Song]\r\n[offset:500]\r\n[00:01.00]a\r\nb\rc\n[00:02.00][00:03.00]d",
      "[1:2.3]grows at once\n[00:01.00]then stays\r\n",
      "[00:01.00]a\r\n[offset:-1500]\n[0:1]b\n[1:2.3][2:3.4][3:4.5]c\r\n[00:09.00]d\n",
      "[00:01.00]a\n[ar:Singer]\n[0:5]",
      longLine + "\n[al:Album]\n" + longLine + "\r\n",
      "\n\n\r\n[0:0]",
      // Lines that are mostly filtered where they lie, and those among them that are not: word
      // tags, more tags than are read at once, a tag moved past 99 minutes, a tag of another form
      // after written ones, lines that end right at a piece's end or right after it.
      "[offset:500]\r\n[00:01.00]<00:01.50>word <00:02.00>two\r\n" + Repeated("[00:02.00]", 17) +
          "x\n[99:59.90]late\n[00:01.00][1:2.3]mixed\r\n[00:03.00]" + std::string(4081, 'z') + "\r\n" +
          std::string(4092, 'y') + "\n" + std::string(4093, 'w') + "\n[00:04.00]end",
  };
  for (const std::string& text : texts) {
    LyricHeader fileHeader;
    const std::string fromFile = Drain(text, zv::kStreamRequestBytes, fileHeader).text;
    LyricHeader header;
    LyricReadingFilter filter(header);
    std::string inPlace = text;
    EXPECT_TRUE(filter.FilterInPlace(inPlace));
    EXPECT_EQ(inPlace, fromFile) << text;
    EXPECT_EQ(header.offset, fileHeader.offset);
    EXPECT_EQ(header.title, fileHeader.title);
    EXPECT_EQ(header.artist, fileHeader.artist);
    EXPECT_EQ(header.album, fileHeader.album);
  }
  LyricHeader header;
  LyricReadingFilter limited(header, 10);
  std::string tooLong = "[00:01.00]more than ten bytes\n";
  EXPECT_FALSE(limited.FilterInPlace(tooLong));
  EXPECT_EQ(limited.Status().problem, LyricReadProblem::TooLarge);
}
