/*
 * Keeps a QString copy of a QTextDocument's text in step with its change reports and returns each
 * change as a TextEdit of removed and added text. Update applies the reported range when the
 * lengths add up; otherwise it reads the whole text and diffs it against the old copy. Reset takes
 * the copy from a known text.
 */
#include "editor/text_mirror.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zv {
namespace {

// Reads the text between two positions through a cursor; selectedText gives block breaks as
// U+2029.
QString DocumentSpan(const QTextDocument& document, int from, int to) {
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// The one span where `before` and `after` differ.
TextEdit Difference(const QString& before, const QString& after) {
  // Finds the longest common prefix, then the longest common suffix that does not overlap it.
  // Example: "abcd" to "abXd" gives prefix 2 and suffix 1, so the edit is {2, "c", "X"}.
  qsizetype prefix = 0;
  qsizetype common = std::min(before.size(), after.size());
  while (prefix < common && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  return {static_cast<int>(prefix), before.mid(prefix, before.size() - prefix - suffix),
          after.mid(prefix, after.size() - prefix - suffix)};
}

}  // namespace

TextEdit TextMirror::Update(const QTextDocument& document, int position, int removed, int added) {
  // The text length without the final paragraph separator.
  const int length = document.characterCount() - 1;
  const int oldLength = static_cast<int>(text_.size());
  // Clamps the reported values so they fit both the old copy and the new text.
  position = std::clamp(position, 0, std::min(length, oldLength));
  removed = std::clamp(removed, 0, oldLength - position);
  added = std::clamp(added, 0, length - position);
  // When old length - removed + added differs from the new length, the report cannot be applied to
  // the copy. The whole text is then read and diffed instead. Example: old 10, removed 2, added 3
  // must give 11.
  if (oldLength - removed + added != length) {
    QString after = DocumentSpan(document, 0, length);
    TextEdit edit = Difference(text_, after);
    text_ = std::move(after);
    return edit;
  }
  // The removed text comes from the copy and the added text from the document.
  TextEdit edit{position, text_.mid(position, removed), DocumentSpan(document, position, position + added)};
  text_.replace(position, removed, edit.added);
  return edit;
}

void TextMirror::Reset(const QTextDocument& document, const QString& text) {
  const int length = document.characterCount() - 1;
  // The given text is used when its length matches the document's; otherwise the document is read.
  text_ = text.size() == length ? text : DocumentSpan(document, 0, length);
}

}  // namespace zv
