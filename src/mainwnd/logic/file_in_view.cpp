/*
 * Builds the title-row, caption and status-row texts; the caption is made from the title-row text,
 * so both show the same file name and "*".
 */
#include "mainwnd/logic/file_in_view.h"

namespace zv {

std::string TitleRowFileText(const std::string& lyricPath, bool modified) {
  const std::size_t slash = lyricPath.rfind('/');
  // Only '/' splits the path; a path without one, such as "a.lrc", is the name itself.
  const std::string name = slash == std::string::npos ? lyricPath : lyricPath.substr(slash + 1);
  return modified ? name + "*" : name;
}

std::string WindowCaption(const std::string& productTitle, const std::string& lyricPath, bool modified) {
  const std::string file = TitleRowFileText(lyricPath, modified);
  return file.empty() ? productTitle : productTitle + " - " + file;
}

std::string CaretLineText(int caretLine, int lineCount) {
  return "行 " + std::to_string(caretLine + 1) + "/" + std::to_string(lineCount);
}

}  // namespace zv
