#include "editor/plain_text_fill.h"

#include <QTextCursor>
#include <QTextDocument>
#include <private/qtextdocument_p.h>

#include <algorithm>

#include "editor/document_text/eight_units.h"

namespace zv {
namespace {

// The characters QTextCursor::insertText takes for a line break ("\r\n" is one); none lies
// between "\r" and U+2029, where nearly every character of a text does.
bool IsBlockBreak(char16_t c) {
  if (c > u'\r' && c < 0x2029) return false;
  return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
}

// Whether none of the eight units at `at` may be a line break.
bool NoBreakInEight(const char16_t* at) {
  return NoneOfEightMarked(at, [](EightUnits units) {
    return (units <= std::uint16_t{u'\r'}) | (units == 0x2029) | (units >= 0xFDD0);
  });
}

}  // namespace

void PutPlainText(QTextDocument& document, QStringView text) {
  QTextDocumentPrivate* content = QTextDocumentPrivate::get(&document);
  const bool undoEnabled = document.isUndoRedoEnabled();
  content->enableUndoRedo(false);
  content->beginEditBlock();
  content->clear();
  int charFormat = 0;
  int blockFormat = 0;
  {
    // The formats the first line has once the document is empty, as a cursor inserting there
    // would give every line.
    const QTextCursor start(&document);
    QTextCharFormat format = start.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(QTextFormat::ObjectIndex);
    charFormat = content->formatCollection()->indexForFormat(format);
    blockFormat = content->formatCollection()->indexForFormat(start.blockFormat());
  }
  content->blockCursorAdjustment = true;
  int position = 0;
  qsizetype lineStart = 0;
  auto putLine = [&](qsizetype end) {
    const qsizetype length = end - lineStart;
    if (length == 0) return;
    content->insert(position, QString::fromRawData(text.data() + lineStart, length), charFormat);
    position += static_cast<int>(length);
  };
  const char16_t* chars = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size) {
    const qsizetype eightEnd = std::min(i + 8, size);
    if (eightEnd - i == 8 && NoBreakInEight(chars + i)) {
      i = eightEnd;
      continue;
    }
    for (; i < eightEnd; ++i) {
      if (!IsBlockBreak(chars[i])) continue;
      putLine(i);
      if (chars[i] == u'\r' && i + 1 < size && chars[i + 1] == u'\n') ++i;
      content->insertBlock(position++, blockFormat, charFormat);
      lineStart = i + 1;
    }
  }
  putLine(text.size());
  content->blockCursorAdjustment = false;
  content->endEditBlock();
  content->enableUndoRedo(undoEnabled);
}

}  // namespace zv
