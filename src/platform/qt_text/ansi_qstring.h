#pragma once
// ANSI text (the code page of lyric files and settings) to and from the QString of a widget:
// labels, edit fields, dialogs and the preview. Bytes the code page cannot decode round-trip.
#include <QString>

#include <string>

namespace zv {

QString AnsiToQString(const std::string& ansi);
std::string QStringToAnsi(const QString& text);

}  // namespace zv
