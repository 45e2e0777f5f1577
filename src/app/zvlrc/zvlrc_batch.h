#pragma once
// zvlrc over many files at once: each file rewritten in place only when the command changes it,
// or, for a dry run, named when it would change.
#include <cstdio>

#include "app/zvlrc/lyric_tree.h"
#include "app/zvlrc/zvlrc_arguments.h"

namespace zv {

// Runs `command` over `list.files`, after reporting `list.problems` (each counts as a failure).
// A file whose result equals its bytes is not written, so its modification time stays. A dry run
// writes the name of each file that would change to `out` and writes no file. While more than
// one file is handled and `err` is a terminal, a progress line there shows files done, total and
// the current file; with more than one file a summary line ends the run (changed, unchanged,
// failed). Returns 0 when nothing failed, 1 otherwise.
int RunOverFiles(const ZvlrcCommand& command, const LyricFileList& list, std::FILE* out, std::FILE* err);

}  // namespace zv
