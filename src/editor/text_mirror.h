#pragma once
// A copy of the document's text, kept up to date from its change notifications, so that each
// change can be told as the text it removed and the text it added.
#include <QString>

#include "editor/text_edit.h"

class QTextDocument;

namespace zv {

class TextMirror {
 public:
  const QString& Text() const { return text_; }

  // Brings the copy up to date after QTextDocument::contentsChange(position, removed, added)
  // and returns the change. The counts of that signal may run one past the end of the text
  // (they include the document's final separator); they are clamped, and a change that still
  // does not add up is found by comparing the texts.
  TextEdit Update(const QTextDocument& document, int position, int removed, int added);
  // After the whole text of the document was replaced by `text`: holds `text` itself (shared,
  // not copied) when the document took it as it is, and otherwise reads the document.
  void Reset(const QTextDocument& document, const QString& text);

 private:
  QString text_;
};

}  // namespace zv
