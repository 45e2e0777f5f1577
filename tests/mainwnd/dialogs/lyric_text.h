#pragma once
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv::testing {

// The whole text of the buffer as ANSI, lines joined by "\r\n"; the selection is kept.
inline std::string WholeText(LyricBuffer& buffer) {
  CharRange selection = buffer.GetExSel();
  buffer.SetSel(0, -1);
  std::string text = buffer.GetSelText();
  buffer.SetExSel(selection);
  return text;
}

}  // namespace zv::testing
