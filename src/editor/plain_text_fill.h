#pragma once
// Puts a plain text into a QTextDocument in place of all it held, as QTextDocument::setPlainText
// does: the same blocks and formats, the same signals, the same notice to the layout.
//
// setPlainText inserts through a QTextCursor, and after each line and each line break it
// inserts Qt moves every cursor of the document, walking a table of cursors that costs about as
// much as inserting the line. Here the lines go in through Qt's private document interface, with
// no cursor and with moving cursors held off; every cursor of the document stays at the start,
// where emptying the document put it, as if the text had been there when it was made.
#include <QStringView>

class QTextDocument;

namespace zv {

void PutPlainText(QTextDocument& document, QStringView text);

}  // namespace zv
