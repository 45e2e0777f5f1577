#include "app/zvlrc/zvlrc_run.h"

#include "app/zvlrc/lyric_transform.h"
#include "app/zvlrc/lyric_tree.h"
#include "app/zvlrc/zvlrc_arguments.h"
#include "app/zvlrc/zvlrc_batch.h"

namespace zv {
namespace {

// Reads `input` as the editor reads it, applies the command and writes the result as the editor
// saves it: to `output`, or to `out` when `output` is empty.
bool ProcessFile(const ZvlrcCommand& command, const std::string& input, const std::string& output,
                 std::FILE* out, std::FILE* err) {
  LyricTransform transform;
  if (!transform.Load(command, input)) {
    Complain(err, ShownName(input), transform.ReadFailure());
    return false;
  }
  if (!output.empty()) {
    // An output named with -o may be a device or FIFO, written into; -i rewrites only a regular file.
    AcceptedTarget accepted = command.inPlace ? AcceptedTarget::kRegularFile : AcceptedTarget::kRegularFileOrStream;
    if (transform.WriteTo(output, accepted)) return true;
    Complain(err, output, "cannot be written: " + transform.WriteFailure());
    return false;
  }
  if (transform.WriteInto(out)) return true;
  Complain(err, ShownName(input), "the result cannot be written to standard output");
  return false;
}

}  // namespace

int RunZvlrc(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
  ZvlrcParseResult parsed = ParseZvlrcArguments(arguments);
  if (!parsed.ok) {
    std::fprintf(err, "zvlrc: %s\n", parsed.error.c_str());
    return 2;
  }
  const ZvlrcCommand& command = parsed.command;
  if (command.action == ZvlrcAction::Help) {
    std::fputs(kZvlrcUsage, out);
    return 0;
  }
  if (command.action == ZvlrcAction::Version) {
    std::fputs("zvlrc " ZV_VERSION "\n", out);
    return 0;
  }
  const LyricFileList list = ExpandLyricArguments(command.files);
  if (command.inPlace || command.dryRun) return RunOverFiles(command, list, out, err);
  if (list.files.size() > 1) {
    std::fprintf(err, "zvlrc: several files need -i (a folder holds %zu lyric files)\n", list.files.size());
    return 2;
  }
  for (const std::string& problem : list.problems) std::fprintf(err, "zvlrc: %s\n", problem.c_str());
  if (list.files.empty()) return 1;
  const std::string& input = list.files[0];
  try {
    return ProcessFile(command, input, command.outputPath, out, err) ? 0 : 1;
  } catch (...) {
    Complain(err, ShownName(input), ThrownFailure());
    return 1;
  }
}

}  // namespace zv
