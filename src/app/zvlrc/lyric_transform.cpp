#include "app/zvlrc/lyric_transform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "document/lyric_reading_filter.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

// A fresh temporary file name; empty when none can be made.
std::string TemporaryPath() {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/zvlrc.XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return std::string();
  close(fd);
  return pattern;
}

}  // namespace

// No settings: the editor's configuration is never read or written. No prompter: nothing used
// here asks a question.
LyricTransform::LyricTransform() : document_(nullptr, &fields_, nullptr, nullptr) { document_.AttachEditor(&editor_); }

bool LyricTransform::Load(const ZvlrcCommand& command, const std::string& input) {
  if (!document_.LoadLyric(ReadablePath(input))) return false;
  if (command.action == ZvlrcAction::Shift) document_.ShiftAllTimeTags(command.shiftMilliseconds);
  if (command.action == ZvlrcAction::Sort) document_.SortLyric(command.sortMode);
  return true;
}

std::string LyricTransform::ReadFailure() const { return DescribeLyricReadProblem(document_.LastReadStatus()); }

bool LyricTransform::WriteTo(const std::string& path, AcceptedTarget accepted) {
  return document_.WriteLyric(path, accepted);
}

bool LyricTransform::Render(std::string& bytes) {
  const std::string temporary = TemporaryPath();
  if (temporary.empty()) return false;
  const bool made = document_.WriteLyric(temporary) && ReadWholeFile(temporary, bytes);
  unlink(temporary.c_str());
  return made;
}

std::string ReadablePath(const std::string& file) { return file == kStandardInput ? "/dev/stdin" : file; }

std::string ShownName(const std::string& file) { return file == kStandardInput ? "standard input" : file; }

std::string ThrownFailure() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return "not enough memory";
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "an unknown failure";
  }
}

void Complain(std::FILE* err, const std::string& file, const std::string& what) {
  std::fprintf(err, "zvlrc: %s: %s\n", file.c_str(), what.c_str());
}

}  // namespace zv
