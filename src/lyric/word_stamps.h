#pragma once
// The word mode of the timing keys on one line of ANSI text: which word the caret stands at, the
// line that stamping or clearing that word's tag gives, and where the caret goes next. Pure
// functions; offsets count bytes of the line.
//
// The tags between two words belong to the word after them: the last one is its start; when two
// or more stand there, the first is the end of the word before (a pause until the next word).
// The tags after the last word are the line's end; the first of them is its end tag.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A key held down longer than this times the end of the word that its press stamped.
constexpr long long kHeldStampMs = 250;

// True when a press and release that far apart (milliseconds) also stamp the word's end.
inline bool IsHeldStamp(long long heldMs) { return heldMs > kHeldStampMs; }

// The word at a caret: its index, or the count of words when the caret stands after the last
// word's text (also on a line without words). A caret within the line's leading tags is at the
// first word; otherwise it is at the first word whose text ends after it.
std::size_t WordAtCaret(std::string_view line, std::size_t caret);

// A changed line and where its caret goes.
struct WordStampResult {
  std::string line;
  std::size_t caret = 0;     // in the new line
  std::size_t word = 0;      // the word that was stamped or cleared (the count of words: the end)
  bool nextLine = false;     // the line is done: the caret goes on to the next one instead
};

// A word tag of `centiseconds` put before the text of the word at the caret, after the tags
// already there; after the last word, the line's end tag written (rewritten when it has one).
// With `restamp` the word's start tag is rewritten instead when it has one. A line without a
// line tag gets one of the same time in front. The caret moves on to the next word; from the end
// it goes on to the next line.
WordStampResult StampWordAtCaret(std::string_view line, std::size_t caret, int centiseconds, bool restamp);

// The end of word `word` stamped: its end tag rewritten, or one put right after its text. After
// the last word's end the line is done. Nothing when the line has no such word.
std::optional<WordStampResult> StampWordEnd(std::string_view line, std::size_t word, int centiseconds);

// The start tag of the word at the caret taken out (after the last word: the end tag), the caret
// moved on as a stamp moves it. Nothing when there is no such tag.
std::optional<WordStampResult> RemoveWordTagAtCaret(std::string_view line, std::size_t caret);

}  // namespace zv
