/*
 * Runs a command over a list of files. For each file, RunOne loads it into a fresh LyricTransform,
 * renders the result in memory, compares it with the bytes on disk, and writes only when they
 * differ. RunOverFiles counts the outcomes, reports failures and dry-run names, and prints a
 * summary. The terminal progress line is cleared before any other output so lines do not mix.
 */
#include "app/zvlrc/zvlrc_batch.h"

#include <unistd.h>

#include <string>

#include "app/zvlrc/lyric_transform.h"
#include "platform/file/atomic_file.h"
#include "platform/file/save_target.h"

namespace zv {
namespace {

// The order matters: each value indexes counts in RunOverFiles (changed, unchanged, failed).
enum class Outcome { Changed, Unchanged, Failed };

struct FileResult {
  Outcome outcome = Outcome::Failed;
  std::string problem;  // when failed
};

FileResult RunOne(const ZvlrcCommand& command, const std::string& file) {
  LyricTransform transform;
  if (!transform.Load(command, file)) return {Outcome::Failed, transform.ReadFailure()};
  // A file rewritten in place must be one that can be read again to compare, and replaced.
  const SaveTarget target = ChooseSaveTarget(file, AcceptedTarget::kRegularFile);
  if (target.method == SaveMethod::kRefused) return {Outcome::Failed, "cannot be written: " + target.failure};
  std::string result;
  if (!transform.Render(result)) return {Outcome::Failed, "the result cannot be made: " + transform.WriteFailure()};
  std::string original;
  // An original that cannot be read counts as changed, so it is written.
  if (ReadWholeFile(file, original) && original == result) return {Outcome::Unchanged, {}};
  // A dry run stops here, after the comparison, with nothing written.
  if (command.dryRun) return {Outcome::Changed, {}};
  AtomicFile rewritten(file);
  if (WriteWhole(rewritten, result)) return {Outcome::Changed, {}};
  return {Outcome::Failed, "cannot be written: " + rewritten.Failure()};
}

// The progress line on a terminal, rewritten in place and cleared before any other output.
class Progress {
 public:
  // The line is shown only for more than one file and only when err is a terminal.
  Progress(std::FILE* err, std::size_t total) : err_(err), total_(total), shown_(total > 1 && isatty(fileno(err))) {}
  void Show(std::size_t done, const std::string& file) {
    if (!shown_) return;
    // "\r\033[K" returns to the start of the line and erases it before the new text.
    std::fprintf(err_, "\r\033[K[%zu/%zu] %s", done, total_, file.c_str());
    std::fflush(err_);
  }
  void Clear() {
    if (shown_) std::fputs("\r\033[K", err_);
  }

 private:
  std::FILE* err_;
  std::size_t total_;
  bool shown_;
};

}  // namespace

int RunOverFiles(const ZvlrcCommand& command, const LyricFileList& list, std::FILE* out, std::FILE* err) {
  for (const std::string& problem : list.problems) std::fprintf(err, "zvlrc: %s\n", problem.c_str());
  // The problems start the failure count, so any of them makes the exit status 1.
  std::size_t counts[3] = {0, 0, list.problems.size()};
  Progress progress(err, list.files.size());
  for (std::size_t i = 0; i < list.files.size(); ++i) {
    const std::string& file = list.files[i];
    // Shows i, the number of files done before this one, so the first file shows "[0/3]".
    progress.Show(i, file);
    FileResult result;
    try {
      result = RunOne(command, file);
    } catch (...) {
      result = {Outcome::Failed, ThrownFailure()};
    }
    ++counts[static_cast<int>(result.outcome)];
    if (result.outcome == Outcome::Failed) {
      progress.Clear();
      Complain(err, file, result.problem);
    } else if (result.outcome == Outcome::Changed && command.dryRun) {
      progress.Clear();
      std::fprintf(out, "%s\n", file.c_str());
      std::fflush(out);
    }
  }
  progress.Clear();
  // Problems count too, so one file plus one empty folder also gets a summary.
  if (list.files.size() + list.problems.size() > 1)
    std::fprintf(err, "zvlrc: %zu %s, %zu unchanged, %zu failed\n", counts[0], command.dryRun ? "would change" : "changed",
                 counts[1], counts[2]);
  return counts[2] == 0 ? 0 : 1;
}

}  // namespace zv
