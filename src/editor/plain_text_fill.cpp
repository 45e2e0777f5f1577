#include "editor/plain_text_fill.h"

#include <QTextCursor>
#include <QTextDocument>
#include <private/qtextdocument_p.h>

namespace zv {
namespace {

// The characters QTextCursor::insertText takes for a line break ("\r\n" is one); none lies
// between "\r" and U+2029, where nearly every character of a text does.
bool IsBlockBreak(char16_t c) {
  if (c > u'\r' && c < 0x2029) return false;
  return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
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
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsBlockBreak(chars[i])) continue;
    putLine(i);
    if (chars[i] == u'\r' && i + 1 < text.size() && chars[i + 1] == u'\n') ++i;
    content->insertBlock(position++, blockFormat, charFormat);
    lineStart = i + 1;
  }
  putLine(text.size());
  content->blockCursorAdjustment = false;
  content->endEditBlock();
  content->enableUndoRedo(undoEnabled);
}

}  // namespace zv
