#include "app/zvlrc/zvlrc_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/zvlrc/zvlrc_arguments.h"
#include "app/zvlrc/zvlrc_encoding.h"
#include "document/header_field_values.h"
#include "document/lyric_document.h"
#include "lyric/text_buffer.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

void Complain(std::FILE* err, const std::string& file, const std::string& what) {
  std::fprintf(err, "zvlrc: %s: %s\n", file.c_str(), what.c_str());
}

// Why a file cannot be read, in the system's words.
std::string ReadProblem(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::strerror(errno);
  errno = 0;
  std::fgetc(file);
  int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  return error ? std::strerror(error) : "cannot be read";
}

// A fresh temporary file name; empty when none can be made.
std::string TemporaryPath() {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/zvlrc.XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return std::string();
  close(fd);
  return pattern;
}

bool CopyToStream(const std::string& path, std::FILE* out) {
  std::string bytes;
  return ReadWholeFile(path, bytes) && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
         std::fflush(out) == 0;
}

// Reads `input` as the editor reads it, applies the command and writes the result as the editor
// saves it: to `output`, or to `out` when `output` is empty.
bool ProcessFile(const ZvlrcCommand& command, const std::string& input, const std::string& output,
                 std::FILE* out, std::FILE* err) {
  TextBuffer editor;
  HeaderFieldValues fields;
  // No settings: the editor's configuration is never read or written. No prompter: nothing
  // used here asks a question.
  LyricDocument document(nullptr, &fields, nullptr, nullptr);
  document.AttachEditor(&editor);
  document.SetReadEncoding(command.fromEncoding);
  if (!document.LoadLyric(input)) {
    Complain(err, input, ReadProblem(input));
    return false;
  }
  if (command.toEncoding) document.SetSaveEncoding(*command.toEncoding);
  if (command.action == ZvlrcAction::Shift) document.ShiftAllTimeTags(command.shiftMilliseconds);
  if (command.action == ZvlrcAction::Sort) document.SortLyric(command.sortMode);

  if (!output.empty()) {
    if (document.WriteLyric(output)) return true;
    Complain(err, output, "cannot be written");
    return false;
  }
  std::string temporary = TemporaryPath();
  bool written = !temporary.empty() && document.WriteLyric(temporary) && CopyToStream(temporary, out);
  if (!temporary.empty()) unlink(temporary.c_str());
  if (!written) Complain(err, input, "the result cannot be written to standard output");
  return written;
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
  bool allDone = true;
  for (const std::string& file : command.files) {
    const std::string& output = command.inPlace ? file : command.outputPath;
    bool done = command.action == ZvlrcAction::Convert ? ConvertFile(command, file, output, out, err)
                                                       : ProcessFile(command, file, output, out, err);
    allDone = done && allDone;
  }
  return allDone ? 0 : 1;
}

}  // namespace zv
