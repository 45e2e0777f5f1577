/*
 * Converts code-page bytes to QString and back, passing through the UTF-16 strings of the
 * code-page functions.
 */
#include "platform/qt_text/ansi_qstring.h"

#include "platform/codepage/codepage.h"

namespace zv {

QString AnsiToQString(const std::string& ansi) { return QString::fromStdU16String(AnsiToUtf16(ansi)); }

std::string QStringToAnsi(const QString& text) { return Utf16ToAnsi(text.toStdU16String()); }

}  // namespace zv
