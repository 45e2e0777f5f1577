#include "editor/colorizer/syntax_colorizer.h"

#include <algorithm>

namespace zv {
namespace {

// One colouring run over one piece of text, with the lexer's working state.
class ColorizingPass {
 public:
  ColorizingPass(const SyntaxColorizer& colorizer, LexState state, std::vector<StyleRun>& runs)
      : colorizer_(colorizer), runs_(runs), firstRun_(runs.size()), state_(state) {
    // Inside a bracket run the style is already asserted; plain text asserts it at its first
    // character.
    runStyle_ = state == LexState::Bracket ? kBracketStyle : kPlainStyle;
    asserted_ = state == LexState::Bracket;
  }

  LexState Run(std::u16string_view text) {
    text_ = text;
    for (position_ = 0; position_ < static_cast<long>(text.size()); ++position_) {
      char16_t current = text[position_];
      if (state_ == LexState::Plain) {
        current = HandlePlain(current);
      } else {
        HandleBracket(current);
      }
      TrackWord(current);
    }
    TrackWord(0);  // closes a word at the end of the text
    Flush(position_);
    return state_;
  }

 private:
  // Returns the character as word tracking sees it: 0 when it opened a bracket run.
  char16_t HandlePlain(char16_t current) {
    if (colorizer_.OpenedState(current) == LexState::Bracket) {
      Switch(position_, kBracketStyle);
      state_ = LexState::Bracket;
      asserted_ = true;
      return 0;
    }
    if (!asserted_) {
      Switch(position_, kPlainStyle);
      asserted_ = true;
    }
    return current;
  }

  // The first ']' ends the run; it is still formatted with it, because the plain style is only
  // switched to at the next character.
  void HandleBracket(char16_t current) {
    if (current != u']') return;
    Flush(position_);
    state_ = LexState::Plain;
    asserted_ = false;
  }

  void TrackWord(char16_t c) {
    if (colorizer_.IsWordCharacter(c)) {
      if (!inWord_) {
        inWord_ = true;
        wordStart_ = position_;
      }
      return;
    }
    if (inWord_ && position_ != wordStart_) CheckKeyword(wordStart_, position_);
    inWord_ = false;
  }

  // Words inside a bracket run are never coloured.
  void CheckKeyword(long start, long end) {
    if (runStyle_ != kPlainStyle) return;
    int style = colorizer_.KeywordStyle(text_.substr(start, end - start));
    if (style == 0) return;
    int before = runStyle_;
    Flush(start);
    Switch(start, style);
    Switch(end, before);
  }

  void Flush(long p) {
    if (p <= runStart_) return;
    if (runs_.size() > firstRun_ && runs_.back().style == runStyle_ && runs_.back().start + runs_.back().length == runStart_) {
      runs_.back().length += p - runStart_;
    } else {
      runs_.push_back({runStart_, p - runStart_, runStyle_});
    }
    runStart_ = p;
  }

  void Switch(long p, int style) {
    if (style == runStyle_) return;
    if (p != runStart_) Flush(p);
    runStyle_ = style;
  }

  const SyntaxColorizer& colorizer_;
  std::vector<StyleRun>& runs_;
  const std::size_t firstRun_;  // runs before this one belong to other text
  std::u16string_view text_;
  LexState state_;
  int runStyle_;
  bool asserted_;
  long runStart_ = 0;
  long wordStart_ = 0;
  bool inWord_ = false;
  long position_ = 0;
};

}  // namespace

SyntaxColorizer::SyntaxColorizer() : styles_(BuildStyleTable()) {
  stateTable_.fill(LexState::Plain);
  stateTable_['['] = LexState::Bracket;
  for (int c = 0; c < 256; ++c) {
    wordCharacters_[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#' || c == '\\';
  }
  // Searching in list order finds the first entry of a word; the index keeps just that one.
  for (KeywordEntry& entry : BuildKeywordList()) {
    longestKeyword_ = std::max(longestKeyword_, entry.word.size());
    keywordIndex_.push_back(std::move(entry));
  }
  std::stable_sort(keywordIndex_.begin(), keywordIndex_.end(),
                   [](const KeywordEntry& a, const KeywordEntry& b) { return a.word < b.word; });
  keywordIndex_.erase(std::unique(keywordIndex_.begin(), keywordIndex_.end(),
                                  [](const KeywordEntry& a, const KeywordEntry& b) { return a.word == b.word; }),
                      keywordIndex_.end());
}

int SyntaxColorizer::KeywordStyle(std::u16string_view word) const {
  if (word.size() > longestKeyword_) return 0;
  // Keywords are ASCII; a word with any other character matches none.
  std::string narrow(word.size(), '\0');
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] >= 128) return 0;
    narrow[i] = static_cast<char>(word[i]);
  }
  auto found = std::lower_bound(keywordIndex_.begin(), keywordIndex_.end(), narrow,
                                [](const KeywordEntry& entry, const std::string& w) { return entry.word < w; });
  return found != keywordIndex_.end() && found->word == narrow ? found->style : 0;
}

LexState SyntaxColorizer::Colorize(std::u16string_view text, LexState state, std::vector<StyleRun>& runs) const {
  return ColorizingPass(*this, state, runs).Run(text);
}

LexState SyntaxColorizer::StateAfter(std::u16string_view text, LexState state) const {
  for (char16_t c : text) {
    if (state == LexState::Plain) {
      state = OpenedState(c);
    } else if (c == u']') {
      state = LexState::Plain;
    }
  }
  return state;
}

}  // namespace zv
