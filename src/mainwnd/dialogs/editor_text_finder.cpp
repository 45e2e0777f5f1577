/*
 * Maps the search options onto rich-edit find flags and runs one FindTextEx on the editor. It
 * returns the matched range, or {-1, -1} when nothing is found.
 */
#include "mainwnd/dialogs/editor_text_finder.h"

#include "editor/syntax_rich_edit_ctrl.h"

namespace zv {

CharRange EditorTextFinder::Find(CharRange range, const std::string& text, const SearchOptions& options) const {
  unsigned flags = (options.down ? FR_DOWN : 0u) | (options.wholeWord ? FR_WHOLEWORD : 0u) |
                   (options.matchCase ? FR_MATCHCASE : 0u);
  FindTextExRecord find{range, text, CharRange{-1, -1}};
  return editor_.FindTextEx(flags, find) >= 0 ? find.chrgText : CharRange{-1, -1};
}

}  // namespace zv
