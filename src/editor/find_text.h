#pragma once
// The rich-edit find request (EM_FINDTEXTEX) over the editor text.
#include <QString>

#include <string>

#include "lyric/lyric_buffer.h"

namespace zv {

// Search options, with the rich-edit values.
enum FindFlags : unsigned {
  FR_DOWN = 0x1,       // search toward the end of the range; otherwise toward its start
  FR_WHOLEWORD = 0x2,  // the match is neither preceded nor followed by a letter, digit or '_'
  FR_MATCHCASE = 0x4,  // otherwise case is ignored
};

struct FindTextExRecord {
  CharRange chrg;      // the range searched, its ends in either order; -1: the end of the text
  std::string text;    // ANSI; "\r\n" or "\n" matches a line break
  CharRange chrgText;  // set to the found range
};

// Finds `needle` (document text, see document_text/document_text.h) in `text`: with FR_DOWN the
// first match inside the range, otherwise the last one. Returns its start and sets chrgText, or returns -1
// (also for an empty search text, which would otherwise match everywhere).
long FindInText(const QString& text, unsigned flags, const QString& needle, FindTextExRecord& find);

}  // namespace zv
