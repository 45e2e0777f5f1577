#pragma once
// Time tags such as [01:15.25]: minutes, seconds and centiseconds at which a lyric line is
// sung. Pure functions over ANSI text. The same functions read the word tags <01:15.25> of
// word-timed lines, given the word tag's brackets.
#include <climits>
#include <string>
#include <string_view>

namespace zv {

// The largest time a tag can stand for, in centiseconds: tag arithmetic is done in ints of them.
constexpr long long kLargestTagCentiseconds = INT_MAX;

// The brackets that enclose a tag: "[" "]" for the tag of a line, "<" ">" for a word tag.
struct TagBrackets {
  char open;
  char close;
};
constexpr TagBrackets kLineTagBrackets{'[', ']'};
constexpr TagBrackets kWordTagBrackets{'<', '>'};

// The tag of a playback position in seconds, "[%02d:%02d.%02d]", the fraction truncated.
// Negative and NaN positions give [00:00.00]; positions past the int range of centiseconds are
// written as the largest one.
std::string FormatTimeTag(double seconds);

// The tag of a time in centiseconds, written as FormatTimeTag writes it; below zero gives
// [00:00.00], past the int range the largest tag.
std::string FormatCentisecondsTag(long long centiseconds);

// Length of the time tag at the very start of `text`, or 0 when there is none. A tag starts
// with "[", has its first "]" (a whole character, never the trail byte of a double-byte
// character) at index 9 or later, and reads as "[%d:%f]".
std::size_t LeadingTimeTagLength(std::string_view text, TagBrackets brackets = kLineTagBrackets);

// True and the tag when `text` starts with a time tag.
bool GetLeadingTimeTag(const std::string& text, std::string& tag);

// The tag's value read as "[%d:%d.%d]": mm·6000 + ss·100 + xx, or mm·6000 + ss·100 when only
// two numbers read; 0 otherwise. The digits after the point are a decimal fraction of a second
// cut to hundredths (xx of [00:12.345] is 34, of [00:12.5] 50). Saturates at the int range.
int TimeTagToCentiseconds(std::string_view tag, TagBrackets brackets = kLineTagBrackets);

// The line tag at the very start of `text` read once: its length, as LeadingTimeTagLength gives
// it (0: there is none), and its value, as TimeTagToCentiseconds gives it (0 when there is none).
struct LeadingTimeTag {
  std::size_t length = 0;
  int centiseconds = 0;
};
LeadingTimeTag ReadLeadingTimeTag(std::string_view text);

// Moves a tag that reads as "[%d:%d.%d]" (the fraction read as TimeTagToCentiseconds reads it)
// by `deltaSeconds` (its hundredfold truncated toward zero) and rewrites it normalised; a result
// below zero is kept at [00:00.00]. False, and the tag unchanged, when it does not read.
bool ShiftTimeTag(std::string& tag, double deltaSeconds);

// The same by a whole number of centiseconds, for tags of either kind.
bool ShiftTimeTagBy(std::string& tag, long long deltaCentiseconds, TagBrackets brackets = kLineTagBrackets);

// Shifts the run of time tags at the start of `line` up to the first one that ShiftTimeTag
// cannot read, and the word tags of the line with them; true when at least one tag was
// rewritten.
bool ShiftLineTags(std::string& line, double deltaSeconds);

// ShiftLineTags on the `size` characters at `line`, done where they stand, when that is all it
// does: the leading tags are all written "[mm:ss.xx]" and stay so when moved, and no word tag
// follows them (nearly every line of a lyric). False, and the line unchanged, otherwise.
bool ShiftLineTagsInPlace(char* line, std::size_t size, double deltaSeconds);

// Length of the run of time tags at the start of `text` (all that LeadingTimeTagLength reads).
std::size_t LeadingTimeTagsLength(std::string_view text);

}  // namespace zv
