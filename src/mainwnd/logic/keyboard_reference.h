#pragma once
// The keyboard reference that F1 opens: every key of the lyric editor and what it does.
#include <string>
#include <vector>

namespace zv {

struct KeyReference {
  std::string keys;    // as the menus write shortcuts, e.g. "Alt+←" (UTF-8)
  std::string action;  // UTF-8
};

const std::vector<KeyReference>& KeyboardReference();

}  // namespace zv
