#include "lyric/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <cstdio>
#include <random>
#include <set>

#include "lyric/string_producer.h"
#include "lyric/text_buffer.h"

namespace {

using zv::NoTime;
using zv::RecordList;
using zv::TimedLineRecord;

class SortingTest : public ::testing::Test {
 protected:
  void Load(const std::string& text) { buffer_.StreamInText(zv::testing::StringProducer(text)); }
  std::string Text() {
    buffer_.SetSel(0, -1);
    return buffer_.GetSelText();
  }

  zv::TextBuffer buffer_;
  RecordList records_;
};

TEST_F(SortingTest, WordTagsStayWithTheTagTheyWereTimedWith) {
  const struct {
    int mode;
    const char* before;
    const char* after;
  } cases[] = {
      // Compressed: the merged line keeps its word tags; a line that differs only in them is
      // another text and is not merged.
      {1, "[00:30.00][00:10.00]<00:10.00>a <00:10.50>b<00:11.00>\r\n[00:20.00]a b\r\n[00:40.00]a b",
       "[00:10.00][00:30.00]<00:10.00>a <00:10.50>b<00:11.00>\r\n[00:20.00][00:40.00]a b\r\n"},
      // Expanded: only the copy with the tag the words were timed with keeps them, whether that
      // tag was written first or, added later, after another.
      {2, "[00:10.00][00:30.00]<00:10.00>a <00:10.50>b<00:11.00>\r\n[00:20.00]c",
       "[00:10.00]<00:10.00>a <00:10.50>b<00:11.00>\r\n[00:20.00]c\r\n[00:30.00]a b\r\n"},
      {2, "[00:30.00][00:10.00]<00:10.00>a<00:11.00>\r\n[00:20.00]c",
       "[00:10.00]<00:10.00>a<00:11.00>\r\n[00:20.00]c\r\n[00:30.00]a\r\n"},
      // Word tags before every line tag: they go with the first.
      {2, "[00:30.00][00:10.00]<00:05.00>a<00:06.00>", "[00:10.00]a\r\n[00:30.00]<00:05.00>a<00:06.00>\r\n"},
      // Text that would read as a line tag without the word tags keeps them in every copy.
      {2, "[00:20.00][00:10.00]<00:10.00>[00:30.00]x", "[00:10.00]<00:10.00>[00:30.00]x\r\n[00:20.00]<00:10.00>[00:30.00]x\r\n"},
      // A "<" that starts no tag is text and stays in every copy.
      {2, "[00:20.00][00:10.00]a <3 b", "[00:10.00]a <3 b\r\n[00:20.00]a <3 b\r\n"},
  };
  for (const auto& c : cases) {
    Load(c.before);
    zv::SortLyric(buffer_, c.mode, records_);
    EXPECT_EQ(Text(), c.after) << c.before;
    zv::SortLyric(buffer_, c.mode, records_);
    EXPECT_EQ(Text(), c.after) << "sorted twice: " << c.before;
  }
}

TEST_F(SortingTest, SortLyricCompressedAndExpanded) {
  const struct {
    int mode;
    const char* before;
    const char* after;
  } cases[] = {
      {1, "[00:30.00]A\r\n[00:10.00]A\r\n[00:20.00]B", "[00:10.00][00:30.00]A\r\n[00:20.00]B\r\n"},
      {2, "[00:10.00][00:30.00]A\r\n[00:20.00]B", "[00:10.00]A\r\n[00:20.00]B\r\n[00:30.00]A\r\n"},
      // Texts are compared exactly: no merge of "A " or "a" with "A".
      {1, "[00:01.00]A\r\n[00:02.00]A \r\n[00:03.00]a\r\n[00:04.00]A",
       "[00:01.00][00:04.00]A\r\n[00:02.00]A \r\n[00:03.00]a\r\n"},
      // A loose tag keeps its form and is ordered by its value, a decimal fraction (12.34 s).
      {2, "[00:15.00]x\r\n[00:12.345]y\r\n[00:13.00]z", "[00:12.345]y\r\n[00:13.00]z\r\n[00:15.00]x\r\n"},
      // Untagged lines at the top stay there; untagged lines are never merged; a final line
      // break stays one break, so sorting again changes nothing.
      {1, "title\r\n\r\n[00:05.00]b\r\n[00:01.00]a\r\nplain\r\nplain\r\n",
       "title\r\n\r\n[00:01.00]a\r\n[00:05.00]b\r\nplain\r\nplain\r\n"},
      {2, "[00:05.00]b\r\n[00:01.00]a\r\n", "[00:01.00]a\r\n[00:05.00]b\r\n"},
      {2, "[00:05.00]b\r\n[00:01.00]a\r\n\r\n", "[00:01.00]a\r\n[00:05.00]b\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // A sort keeps the modified flag: it never makes an unchanged text changed, nor a changed
    // one unchanged.
    for (bool modified : {true, false}) {
      Load(c.before);
      buffer_.SetModify(modified);
      zv::SortLyric(buffer_, c.mode, records_);
      EXPECT_EQ(Text(), c.after) << c.before;
      EXPECT_EQ(buffer_.GetModify(), modified);
      zv::SortLyric(buffer_, c.mode, records_);
      EXPECT_EQ(Text(), c.after) << "sorted twice: " << c.before;
    }
  }
}

TEST_F(SortingTest, OtherModesLeaveTheTextAndClearTheList) {
  for (int mode : {0, 3, -1}) {
    Load("[00:05.00]b\r\n[00:01.00]a");
    buffer_.SetModify(true);
    records_.assign(2, TimedLineRecord{});
    zv::SortLyric(buffer_, mode, records_);
    EXPECT_TRUE(records_.empty());
    EXPECT_EQ(Text(), "[00:05.00]b\r\n[00:01.00]a");
    EXPECT_TRUE(buffer_.GetModify());
  }
}

TEST_F(SortingTest, SplitLinesMakesOneRecordPerTag) {
  Load("[00:01.00][00:02.500]a b\r\n[ti:x]\r\n\r\nla [00:01.00]\r\nend\r");
  zv::SplitLines(buffer_, records_);
  const TimedLineRecord expected[] = {
      {0, "[00:01.00]", 100, "a b"}, {0, "[00:02.500]", 250, "a b"}, {1, "", NoTime, "[ti:x]"},
      {2, "", NoTime, ""},           {3, "", NoTime, "la [00:01.00]"}, {4, "", NoTime, "end"},
  };
  ASSERT_EQ(records_.size(), std::size(expected));
  for (std::size_t i = 0; i < records_.size(); ++i) {
    EXPECT_EQ(records_[i].line, expected[i].line) << i;
    EXPECT_EQ(records_[i].Tag(), expected[i].Tag()) << i;
    EXPECT_EQ(records_[i].time, expected[i].time) << i;
    EXPECT_EQ(records_[i].Text(), expected[i].Text()) << i;
  }
}

TEST_F(SortingTest, LinesLongerThanARequestAreSortedWhole) {
  const std::string longText(3 * zv::kStreamRequestBytes + 5, 'x');
  Load("[00:09.00]" + longText + "\r\n[00:01.00]" + std::string(2100, 'y') + "\r\n[00:05.00]z");
  zv::SortLyric(buffer_, 2, records_);
  EXPECT_EQ(Text(), "[00:01.00]" + std::string(2100, 'y') + "\r\n[00:05.00]z\r\n[00:09.00]" + longText + "\r\n");
}

// A large lyric is sorted with the work shared between threads: every record comes out whole
// and in its place, where the halves of the work meet too. Line i is timed kLines - 1 - i
// centiseconds in, so the text stands latest first, and its texts repeat every kTexts lines.
TEST_F(SortingTest, ALargeLyricSortsAsASmallOneDoes) {
  constexpr int kLines = 40000;
  constexpr int kTexts = 97;
  const auto tag = [](int time) {
    char written[16];
    std::snprintf(written, sizeof written, "[%02d:%02d.%02d]", time / 6000, time / 100 % 60, time % 100);
    return std::string(written);
  };
  const auto text = [](int i) {
    const int number = i % kTexts;
    return std::string(static_cast<std::size_t>(number % 23), static_cast<char>('a' + number % 26)) +
           std::to_string(number);
  };
  std::string lyric, expanded;
  for (int i = 0; i < kLines; ++i) lyric += tag(kLines - 1 - i) + text(i) + "\r\n";
  for (int i = kLines - 1; i >= 0; --i) expanded += tag(kLines - 1 - i) + text(i) + "\r\n";
  // Compressed: each text once, where its earliest tag goes, with all its tags in time order.
  std::vector<int> textOrder;
  std::vector<std::string> tagsOf(kTexts);
  for (int time = 0; time < kLines; ++time) {
    const int line = kLines - 1 - time;
    if (tagsOf[line % kTexts].empty()) textOrder.push_back(line);
    tagsOf[line % kTexts] += tag(time);
  }
  std::string compressed;
  for (int line : textOrder) compressed += tagsOf[line % kTexts] + text(line) + "\r\n";

  Load(lyric);
  zv::SortLyric(buffer_, zv::kSortExpanded, records_);
  EXPECT_EQ(Text(), expanded);
  Load(lyric);
  zv::SortLyric(buffer_, zv::kSortCompressed, records_);
  EXPECT_EQ(Text(), compressed);
}

// A long line with many tags is held once by all its records, however many there are, and comes
// back whole on each line of the expanded sort.
TEST_F(SortingTest, RecordsOfOneLineShareItsText) {
  std::string tags;
  std::string expanded;
  const std::string text = " " + std::string(3 * zv::kStreamRequestBytes + 7, 'w') + " ";
  for (int i = 299; i >= 0; --i) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "[00:%02d.%02d]", i / 100, i % 100);
    tags.insert(0, tag);
    expanded.insert(0, tag + text + "\r\n");
  }
  Load(tags + text);
  zv::SplitLines(buffer_, records_);
  ASSERT_EQ(records_.size(), 300u);
  for (const TimedLineRecord& record : records_) EXPECT_TRUE(record.text.SameAs(records_[0].text));
  zv::DropEmptyRecords(records_);
  EXPECT_EQ(records_[0].Text(), text.substr(1, text.size() - 2));
  for (const TimedLineRecord& record : records_) EXPECT_TRUE(record.text.SameAs(records_[0].text));

  zv::SortLyric(buffer_, zv::kSortExpanded, records_);
  EXPECT_EQ(Text(), expanded);
  zv::SortLyric(buffer_, zv::kSortCompressed, records_);
  EXPECT_EQ(Text(), tags + text + "\r\n");
}

TEST(DropEmptyRecords, TrimsTextsAndDropsTheEmptyOnes) {
  RecordList list = {{0, "", NoTime, "  "}, {1, "[00:01.00]", 100, " a\t"}, {2, "", NoTime, ""}, {3, "", NoTime, "b"}};
  zv::DropEmptyRecords(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Text(), "a");
  EXPECT_EQ(list[1].Text(), "b");
}

// The plain record order (timed records by time, any pair with an untagged one by line) has
// cycles when untagged lines stand between tagged lines whose times fall. Wherever a pair is
// ordered by it and lies on no cycle, the sort must keep that pair's order.
TEST(SortRecords, AgreesWithThePlainOrderWhereverItHasNoCycle) {
  std::mt19937 random(42);
  for (int round = 0; round < 3000; ++round) {
    RecordList list;
    int lines = 1 + static_cast<int>(random() % 7);
    for (int line = 0; line < lines; ++line) {
      int tags = static_cast<int>(random() % 3);
      if (tags == 0) list.push_back({line, "", NoTime, std::to_string(list.size())});
      for (int t = 0; t < tags; ++t) {
        int time = static_cast<int>(random() % 6) - 1;
        list.push_back({line, "[t]", time, std::to_string(list.size())});
      }
    }
    const std::size_t n = list.size();
    auto less = [&list](std::size_t a, std::size_t b) {
      bool timed = list[a].IsTimed() && list[b].IsTimed();
      return timed ? list[a].time < list[b].time : list[a].line < list[b].line;
    };
    std::vector<std::vector<bool>> reach(n, std::vector<bool>(n));
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b) reach[a][b] = less(a, b);
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) reach[a][b] = reach[a][b] || (reach[a][k] && reach[k][b]);

    RecordList sorted = list;
    zv::SortRecords(sorted);
    ASSERT_EQ(sorted.size(), n);
    std::vector<std::size_t> position(n);
    std::set<std::size_t> seen;
    for (std::size_t p = 0; p < n; ++p) {
      std::size_t id = std::stoul(std::string(sorted[p].Text()));
      position[id] = p;
      seen.insert(id);
    }
    ASSERT_EQ(seen.size(), n) << "every record exactly once";
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t b = 0; b < n; ++b) {
        if (less(a, b) && !reach[b][a]) {
          ASSERT_LT(position[a], position[b]) << "round " << round;
        }
      }
    }

    RecordList again = list;
    zv::SortRecords(again);
    for (std::size_t p = 0; p < n; ++p) ASSERT_EQ(again[p].Text(), sorted[p].Text()) << "deterministic";

    // The same records kept line by line, with line numbers gone stale and a line of no record
    // among them, are put in the same order.
    std::vector<RecordList> byLine(1);
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0 && list[i].line != list[i - 1].line) byLine.emplace_back();
      if (i > 0 && list[i].line != list[i - 1].line && i % 2 == 0) byLine.emplace_back();
      byLine.back().push_back(list[i]);
      byLine.back().back().line = 7;
    }
    const std::vector<std::uint32_t> order = zv::OrderOfLines(byLine);
    ASSERT_EQ(order.size(), n);
    for (std::size_t p = 0; p < n; ++p) ASSERT_EQ(list[order[p]].Text(), sorted[p].Text()) << "round " << round;
  }
}

}  // namespace

namespace {

// Tagged records come out by time, and those of equal time in the order of their lines and of
// their places in the list, whatever the spread of the times: a few centiseconds, a song's
// minutes, or the whole range of the numbers.
TEST(SortRecords, TaggedRecordsGoByTimeAndEqualTimesKeepTheirOrder) {
  struct Spread {
    long long low, high;
  };
  const Spread spreads[] = {{0, 3}, {0, 600000}, {-5000, 5000}, {INT_MIN, INT_MAX}};
  std::mt19937 random(7);
  for (const Spread& spread : spreads) {
    std::uniform_int_distribution<long long> times(spread.low, spread.high);
    RecordList list;
    for (int line = 0; line < 3000; ++line) {
      const int tags = static_cast<int>(random() % 4);
      if (tags == 0) list.push_back({line, "", NoTime, std::to_string(list.size())});
      for (int t = 0; t < tags; ++t) {
        // Every third time repeats an earlier one, so that ties are many.
        const int time = list.empty() || random() % 3 != 0 ? static_cast<int>(times(random))
                                                           : list[random() % list.size()].time;
        list.push_back({line, "[t]", time == NoTime ? time + 1 : time, std::to_string(list.size())});
      }
    }
    RecordList sorted = list;
    zv::SortRecords(sorted);
    ASSERT_EQ(sorted.size(), list.size());
    std::set<std::size_t> seen;
    const TimedLineRecord* previous = nullptr;
    for (const TimedLineRecord& record : sorted) {
      seen.insert(std::stoul(std::string(record.Text())));
      if (!record.IsTimed()) continue;
      if (previous) {
        ASSERT_LE(previous->time, record.time) << spread.high;
        if (previous->time == record.time) {
          ASSERT_LT(std::stoul(std::string(previous->Text())), std::stoul(std::string(record.Text())));
        }
      }
      previous = &record;
    }
    EXPECT_EQ(seen.size(), list.size()) << "every record exactly once";

    // The same records listed with their lines out of order (each line's records kept together,
    // in their order) are sorted the same.
    std::vector<RecordList> byLine(3000);
    for (const TimedLineRecord& record : list) byLine[static_cast<std::size_t>(record.line)].push_back(record);
    std::shuffle(byLine.begin(), byLine.end(), random);
    RecordList shuffled;
    for (const RecordList& line : byLine) shuffled.insert(shuffled.end(), line.begin(), line.end());
    zv::SortRecords(shuffled);
    ASSERT_EQ(shuffled.size(), sorted.size());
    for (std::size_t p = 0; p < sorted.size(); ++p) ASSERT_EQ(shuffled[p].Text(), sorted[p].Text()) << p;
  }
}

}  // namespace
