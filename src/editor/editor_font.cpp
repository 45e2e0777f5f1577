/*
 * Picks a font family that is installed: the requested face, else a CJK monospace face, else the
 * system's fixed-pitch family.
 */
#include "editor/editor_font.h"

#include <QFontDatabase>

namespace zv {

QString ResolveFace(const QString& face) {
  if (QFontDatabase::hasFamily(face)) return face;
  const QString cjkMonospace = QStringLiteral("WenQuanYi Micro Hei Mono");
  if (QFontDatabase::hasFamily(cjkMonospace)) return cjkMonospace;
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace zv
