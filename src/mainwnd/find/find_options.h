#pragma once
// The options word of a search, with the values of the system's find/replace dialog flags, which
// the rich-edit search takes as its flags too.

namespace zv {

enum FindOption : unsigned {
  FR_DOWN = 0x1,       // search towards the end of the text; else towards its start
  FR_WHOLEWORD = 0x2,  // a match needs a word boundary on both sides
  FR_MATCHCASE = 0x4,  // compare exactly; else without regard to case
};

}  // namespace zv
