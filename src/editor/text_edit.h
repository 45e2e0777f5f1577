#pragma once
// One change of the document text: at `position`, `removed` was replaced by `added`.
#include <QString>

namespace zv {

struct TextEdit {
  int position = 0;
  QString removed;
  QString added;
};

}  // namespace zv
