#include "lyric/word_stamps.h"

#include <vector>

#include "lyric/time_tag.h"
#include "lyric/word_tags.h"

namespace zv {
namespace {

// A line read for word mode: where its leading tags end, the text of each word, and the word
// tags in front of each word and after the last one.
struct WordLayout {
  std::size_t body = 0;  // bytes of the leading tags
  std::vector<TextSpan> words;
  std::vector<std::vector<TextSpan>> tagsBefore;  // one list per word, then the one after the last

  std::size_t WordCount() const { return words.size(); }
  std::size_t WordEnd(std::size_t word) const { return words[word].offset + words[word].length; }
};

WordLayout ReadLayout(std::string_view line) {
  WordLayout layout;
  layout.body = LeadingTimeTagsLength(line);
  const std::vector<TextSpan> tags = FindWordTags(line, layout.body);
  // The text without word tags, split into words, and where each of its bytes stands in the line.
  std::string text;
  std::vector<std::size_t> lineOffset;
  std::size_t position = layout.body;
  for (std::size_t t = 0; t <= tags.size(); ++t) {
    const std::size_t end = t < tags.size() ? tags[t].offset : line.size();
    for (; position < end; ++position) {
      text += line[position];
      lineOffset.push_back(position);
    }
    if (t < tags.size()) position = tags[t].offset + tags[t].length;
  }
  for (const TextSpan& word : SplitWords(text)) {
    const std::size_t start = lineOffset[word.offset];
    layout.words.push_back({start, lineOffset[word.offset + word.length - 1] + 1 - start});
  }
  layout.tagsBefore.resize(layout.WordCount() + 1);
  std::size_t next = 0;  // the first word that starts after the tag
  for (const TextSpan& tag : tags) {
    while (next < layout.WordCount() && tag.offset >= layout.words[next].offset) ++next;
    // A tag within a word's text times no word of this mode; it stays where it is.
    if (next == 0 || tag.offset >= layout.WordEnd(next - 1)) layout.tagsBefore[next].push_back(tag);
  }
  return layout;
}

std::size_t WordAtCaret(const WordLayout& layout, std::size_t caret) {
  if (caret < layout.body) return 0;
  std::size_t word = 0;
  while (word < layout.WordCount() && layout.WordEnd(word) <= caret) ++word;
  return word;
}

// Where the caret stands at a word: in front of its start tag, or of its text when it has none;
// at the end, right after the last word's text.
std::size_t CaretAtWord(const WordLayout& layout, std::size_t word, std::size_t lineLength) {
  if (layout.WordCount() == 0) return lineLength;
  if (word >= layout.WordCount()) return layout.WordEnd(layout.WordCount() - 1);
  const std::vector<TextSpan>& tags = layout.tagsBefore[word];
  return tags.empty() ? layout.words[word].offset : tags.back().offset;
}

std::string WordTag(int centiseconds) {
  std::string tag = FormatCentisecondsTag(centiseconds);
  tag.front() = kWordTagBrackets.open;
  tag.back() = kWordTagBrackets.close;
  return tag;
}

// Writes `tag` over the tag `old`, or in at `at` when there is no old one.
void PutTag(std::string& line, const TextSpan* old, std::size_t at, const std::string& tag) {
  if (old)
    line.replace(old->offset, old->length, tag);
  else
    line.insert(at, tag);
}

// The changed line, with a line tag of the stamp's time in front when asked and it has none; the
// caret at the word after `word`, unless the line is done.
WordStampResult Finish(std::string line, std::size_t word, bool lineDone, std::optional<int> lineTagTime) {
  if (lineTagTime && LeadingTimeTagLength(line) == 0) line.insert(0, FormatCentisecondsTag(*lineTagTime));
  WordStampResult result;
  result.word = word;
  result.nextLine = lineDone;
  result.caret = CaretAtWord(ReadLayout(line), word + 1, line.size());
  result.line = std::move(line);
  return result;
}

}  // namespace

std::size_t WordAtCaret(std::string_view line, std::size_t caret) { return WordAtCaret(ReadLayout(line), caret); }

WordStampResult StampWordAtCaret(std::string_view line, std::size_t caret, int centiseconds, bool restamp) {
  const WordLayout layout = ReadLayout(line);
  const std::size_t word = WordAtCaret(layout, caret);
  std::string stamped(line);
  const std::vector<TextSpan>& tags = layout.tagsBefore[word];
  if (word < layout.WordCount()) {
    PutTag(stamped, restamp && !tags.empty() ? &tags.back() : nullptr, layout.words[word].offset, WordTag(centiseconds));
  } else if (word > 0) {
    PutTag(stamped, tags.empty() ? nullptr : &tags.front(), layout.WordEnd(word - 1), WordTag(centiseconds));
  }
  return Finish(std::move(stamped), word, word >= layout.WordCount(), centiseconds);
}

std::optional<WordStampResult> StampWordEnd(std::string_view line, std::size_t word, int centiseconds) {
  const WordLayout layout = ReadLayout(line);
  if (word >= layout.WordCount()) return std::nullopt;
  // Between two words a single tag is the start of the next one; the end stands before it.
  const std::vector<TextSpan>& after = layout.tagsBefore[word + 1];
  const bool last = word + 1 == layout.WordCount();
  const bool hasEnd = after.size() >= (last ? 1u : 2u);
  std::string stamped(line);
  PutTag(stamped, hasEnd ? &after.front() : nullptr, layout.WordEnd(word), WordTag(centiseconds));
  return Finish(std::move(stamped), word, last, centiseconds);
}

std::optional<WordStampResult> RemoveWordTagAtCaret(std::string_view line, std::size_t caret) {
  const WordLayout layout = ReadLayout(line);
  const std::size_t word = WordAtCaret(layout, caret);
  const std::vector<TextSpan>& tags = layout.tagsBefore[word];
  if (tags.empty()) return std::nullopt;
  const TextSpan& removed = word < layout.WordCount() ? tags.back() : tags.front();
  std::string cleared(line);
  cleared.erase(removed.offset, removed.length);
  return Finish(std::move(cleared), word, word >= layout.WordCount(), std::nullopt);
}

}  // namespace zv
