#pragma once
// The find operations' search, run by the lyric editor's rich-edit find request (FindTextEx).
#include "mainwnd/find/find_replace.h"

namespace zv {

class CSyntaxRichEditCtrl;

class EditorTextFinder : public TextFinder {
 public:
  explicit EditorTextFinder(const CSyntaxRichEditCtrl& editor) : editor_(editor) {}
  CharRange Find(CharRange range, const std::string& text, const SearchOptions& options) const override;

 private:
  const CSyntaxRichEditCtrl& editor_;
};

}  // namespace zv
