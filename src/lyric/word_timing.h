#pragma once
// A word-timed text read for the karaoke preview: the text without its word tags, the times at
// which its words start, and how much of it is sung at a playing time. Pure functions.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Where a word tag stood in the text without tags, and its time in centiseconds.
struct WordMark {
  std::size_t offset = 0;
  int time = 0;
};

struct WordTimedText {
  std::string text;             // without word tags
  std::vector<WordMark> marks;  // in the order written; empty for a text without word tags
};

// Reads a line's text after its tags.
WordTimedText ReadWordTiming(std::string_view text);

// What is sung at a time: the bytes before `sungEnd` are, and of the word from there to
// `wordEnd` the part `fraction` (0 to 1), filled as the time goes from its tag to the next.
struct SungPart {
  std::size_t sungEnd = 0;
  std::size_t wordEnd = 0;
  double fraction = 0.0;

  bool operator==(const SungPart& other) const {
    return sungEnd == other.sungEnd && wordEnd == other.wordEnd && fraction == other.fraction;
  }
};

// The word being sung is the one after the last tag (in the order written) whose time has come;
// before the first tag nothing is sung. A word without a later tag, or whose next tag is not
// later, counts as sung whole.
SungPart SungPartAt(const WordTimedText& timed, int time);

}  // namespace zv
