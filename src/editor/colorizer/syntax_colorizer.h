#pragma once
// The colouring of the lyric text: bracketed runs (time tags, header tags) and a fixed list of
// keywords. A pure function from text to style runs; the editor control applies the runs.
//
// The lexer reads one UTF-16 code unit at a time. Only characters below 256 are classified:
// '[' opens a bracket run that the first ']' closes (across line ends); letters, '_', '#' and
// '\' make words, and a word outside a bracket run that equals a keyword takes its style.
// A character at or above 256 never opens a run and never belongs to a word.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/colorizer/syntax_tables.h"

namespace zv {

// What the lexer carries from one piece of text into the next.
enum class LexState { Plain = 0, Bracket = 5 };

struct StyleRun {
  long start = 0;
  long length = 0;
  int style = kPlainStyle;
  bool operator==(const StyleRun& o) const { return start == o.start && length == o.length && style == o.style; }
};

class SyntaxColorizer {
 public:
  SyntaxColorizer();

  // Colours `text` as the continuation of a text that left the lexer in `state` (Plain at the
  // start of a text; a line break never changes the state). Appends maximal runs, positions
  // relative to the start of `text`, that cover it exactly, and returns the state at its end.
  // Colouring a text line by line, each line starting in the state the one before ended in,
  // gives the runs of colouring it whole.
  LexState Colorize(std::u16string_view text, LexState state, std::vector<StyleRun>& runs) const;
  // The state Colorize would return, without the runs.
  LexState StateAfter(std::u16string_view text, LexState state) const;

  const ColorStyle& Style(int index) const { return styles_[index]; }
  const std::vector<ColorStyle>& Styles() const { return styles_; }

  // The state that character c opens in plain text (Plain: none), and whether it is a word
  // character; both false for every character at or above 256.
  LexState OpenedState(char16_t c) const { return c < 256 ? stateTable_[c] : LexState::Plain; }
  bool IsWordCharacter(char16_t c) const { return c < 256 && wordCharacters_[c]; }
  // The style of the first keyword equal to `word` (case-sensitive), or 0 when none is.
  int KeywordStyle(std::u16string_view word) const;

 private:
  std::vector<ColorStyle> styles_;
  std::array<LexState, 256> stateTable_{};
  std::array<bool, 256> wordCharacters_{};
  // The first entry of each keyword, sorted by word for lookup.
  std::vector<KeywordEntry> keywordIndex_;
  std::size_t longestKeyword_ = 0;
};

}  // namespace zv
