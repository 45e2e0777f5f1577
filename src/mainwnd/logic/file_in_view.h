#pragma once
// The texts that show which lyric file is in the editor: the title row and the status row.
#include <string>

namespace zv {

// The commands of the recent-lyrics menu: ID_RECENT_LYRIC_FIRST + the entry's place (0 newest).
inline constexpr int ID_RECENT_LYRIC_FIRST = 0xE110;

// The title row's text after the product title: the lyric's file name (the last part of the
// path), followed by "*" while the text is modified; only "*" for modified text without a file;
// empty for clean text without a file.
std::string TitleRowFileText(const std::string& lyricPath, bool modified);

// The window caption: the product title, then " - " and the title row's file text when it has one.
std::string WindowCaption(const std::string& productTitle, const std::string& lyricPath, bool modified);

// The status row's line text, "行 3/12": the caret's line (from 0, shown from 1) and the count.
std::string CaretLineText(int caretLine, int lineCount);

}  // namespace zv
