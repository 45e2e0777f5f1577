#include "app/zvlrc/lyric_transform.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>

#include "document/encoding/encoding_detection.h"
#include "document/encoding/transcoding.h"
#include "document/lyric_file_encoding.h"
#include "document/lyric_reading_filter.h"
#include "lyric/word_tags.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

// Takes every word tag out of the text, line by line.
void StripEveryWordTag(TextBuffer& editor) {
  editor.RewriteLines([](std::string& line) {
    if (!HasWordTags(line)) return false;
    line = StripWordTags(line);
    return true;
  });
}

}  // namespace

// No settings: the editor's configuration is never read or written. No prompter: nothing used
// here asks a question.
LyricTransform::LyricTransform() : document_(nullptr, &fields_, nullptr, nullptr) { document_.AttachEditor(&editor_); }

bool LyricTransform::Load(const ZvlrcCommand& command, const std::string& input) {
  if (command.action == ZvlrcAction::Convert) return LoadConverted(command, input);
  document_.SetReadEncoding(command.fromEncoding);
  if (!document_.LoadLyric(ReadablePath(input))) {
    readFailure_ = DescribeLyricReadProblem(document_.LastReadStatus());
    return false;
  }
  if (command.toEncoding) document_.SetSaveEncoding(*command.toEncoding);
  if (command.action == ZvlrcAction::Shift) document_.ShiftAllTimeTags(command.shiftMilliseconds);
  if (command.action == ZvlrcAction::Sort) {
    document_.SortLyric(command.sortMode);
    // The records the sort kept (and the copy of the old text they view) are of no further use
    // here: freed now, their memory, already touched, holds the result when it is made.
    RecordList().swap(LyricDocument::SortedRecords());
  }
  if (command.action == ZvlrcAction::StripWords) StripEveryWordTag(editor_);
  return true;
}

bool LyricTransform::LoadConverted(const ZvlrcCommand& command, const std::string& input) {
  std::FILE* file = std::fopen(ReadablePath(input).c_str(), "rb");
  if (!file) {
    readFailure_ = ErrorText(errno);
    return false;
  }
  std::string bytes;
  const LyricReadStatus status = ReadLyricBytes(file, kLyricByteLimit, bytes);
  std::fclose(file);
  if (status.problem != LyricReadProblem::None) {
    readFailure_ = DescribeLyricReadProblem(status);
    return false;
  }
  converted_ = TranscodeFile(bytes, EncodingToRead(bytes, command.fromEncoding), *command.toEncoding);
  return true;
}

bool LyricTransform::WriteTo(const std::string& path, AcceptedTarget accepted) {
  if (!converted_) {
    const bool written = document_.WriteLyric(path, accepted);
    writeFailure_ = document_.WriteFailure();
    return written;
  }
  AtomicFile target(path, accepted);
  const bool written = WriteWhole(target, *converted_);
  writeFailure_ = written ? std::string() : target.Failure();
  return written;
}

bool LyricTransform::Render(std::string& bytes) {
  if (converted_) {
    bytes = *converted_;
    return true;
  }
  // Room for the whole result made at once (the text and a header block of a few lines): a result
  // of megabytes grown by doubling would be copied again and again into memory touched afresh.
  constexpr std::size_t kHeaderRoom = 4096;
  AtomicFile memory = AtomicFile::InMemory(bytes, editor_.AnsiSizeBound() + kHeaderRoom);
  const bool made = document_.WriteLyric(memory);
  writeFailure_ = document_.WriteFailure();
  return made;
}

bool LyricTransform::WriteInto(std::FILE* stream) {
  AtomicFile into = AtomicFile::IntoStream(stream);
  const bool written = converted_ ? WriteWhole(into, *converted_) : document_.WriteLyric(into);
  writeFailure_ = converted_ ? into.Failure() : document_.WriteFailure();
  return written;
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
