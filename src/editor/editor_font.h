#pragma once
#include <QString>

namespace zv {

// `face` when it is installed; otherwise a monospace face with CJK glyphs ("WenQuanYi Micro
// Hei Mono") when that is, else the system's fixed-pitch face.
QString ResolveFace(const QString& face);

}  // namespace zv
