#pragma once
// The fixed tables of the lyric colourer: its styles and its keyword lists.
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

// A Windows colour reference, 0x00BBGGRR.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

struct ColorStyle {
  COLORREF colour = 0;
  std::string face;
  int flags = 0;  // bit 0 italic, bit 1 bold
  float size = 10.0f;  // points
};

enum StyleIndex : int {
  kPlainStyle = 1,
  kKeywordStyle = 2,
  kDirectiveStyle = 3,
  kPragmaStyle = 4,
  kBracketStyle = 7,
};
constexpr int kStyleCount = 11;

struct KeywordEntry {
  std::string word;
  int style = kPlainStyle;
};

// The 11 styles, index 0 to 10; those the colouring does not use are plain black.
std::vector<ColorStyle> BuildStyleTable();

// The keywords in the order they are searched: language keywords, preprocessor directives,
// pragma names.
std::vector<KeywordEntry> BuildKeywordList();

}  // namespace zv
