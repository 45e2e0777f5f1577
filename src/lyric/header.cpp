#include "lyric/header.h"

#include <string_view>

#include "lyric/loose_scan.h"
#include "platform/codepage/codepage.h"

namespace zv {
namespace {

constexpr std::size_t kShortPrefixLength = 4;
constexpr std::string_view kOffsetPrefix = "[offset:";

struct TextHeader {
  std::string_view prefix;
  std::string LyricHeader::*value;
  int field;
};

// In the order in which lines are recognised and written.
constexpr TextHeader kTextHeaders[] = {
    {"[ti:", &LyricHeader::title, kTitleField},
    {"[ar:", &LyricHeader::artist, kArtistField},
    {"[al:", &LyricHeader::album, kAlbumField},
    {"[by:", &LyricHeader::editor, kEditorField},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

LyricHeader& LyricHeader::Instance() {
  static LyricHeader header;
  return header;
}

bool ParseHeaderLine(std::string_view line, LyricHeader& header) {
  // Every header starts with "[" and a letter: a line of text, or one that starts with a time
  // tag, as nearly every line does, is told apart at once.
  if (line.size() < kShortPrefixLength || line[0] != '[' || !IsAsciiLetter(line[1])) return false;
  // The prefix is looked at next, and finding the "]" that costs the line only for a header.
  for (const TextHeader& text : kTextHeaders) {
    if (!StartsWithIgnoringCase(line, text.prefix)) continue;
    std::size_t close = FindAnsiChar(line, ']');
    if (close == std::string::npos || close < kShortPrefixLength) return false;
    header.*text.value = std::string(line.substr(kShortPrefixLength, close - kShortPrefixLength));
    return true;
  }
  if (!StartsWithIgnoringCase(line, kOffsetPrefix)) return false;
  std::size_t close = FindAnsiChar(line, ']');
  if (close == std::string::npos || close < kOffsetPrefix.size()) return false;
  header.offset = LooseAtoi(line.substr(kOffsetPrefix.size(), close - kOffsetPrefix.size()));
  return true;
}

void WriteHeader(const std::function<void(const std::string&)>& sink, const LyricHeader& header) {
  for (const TextHeader& text : kTextHeaders) {
    const std::string& value = header.*text.value;
    if (!value.empty()) sink(std::string(text.prefix) + value + "]\r\n");
  }
}

void ShowHeader(HeaderFields& fields, const LyricHeader& header) {
  for (const TextHeader& text : kTextHeaders) fields.ShowField(text.field, header.*text.value);
}

void CollectHeader(const HeaderFields& fields, LyricHeader& header) {
  for (const TextHeader& text : kTextHeaders) header.*text.value = fields.FieldText(text.field);
}

}  // namespace zv
