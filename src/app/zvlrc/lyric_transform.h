#pragma once
// One lyric file read as the editor reads it, with a zvlrc command applied, ready to be written
// as the editor saves it. The command "convert" takes the file's bytes into another encoding and
// changes nothing else, so its result is made from the bytes, without the document.
#include <cstdio>
#include <optional>
#include <string>

#include "app/zvlrc/zvlrc_arguments.h"
#include "document/header_field_values.h"
#include "document/lyric_document.h"
#include "lyric/text_buffer.h"

namespace zv {

class LyricTransform {
 public:
  LyricTransform();
  LyricTransform(const LyricTransform&) = delete;
  LyricTransform& operator=(const LyricTransform&) = delete;

  // Reads `input` ("-": standard input) and applies the command; false when the file cannot be
  // read, and ReadFailure says why.
  bool Load(const ZvlrcCommand& command, const std::string& input);
  const std::string& ReadFailure() const { return readFailure_; }
  // Writes the result to `path` as the editor saves it; false when that fails, and WriteFailure
  // says why.
  bool WriteTo(const std::string& path, AcceptedTarget accepted = AcceptedTarget::kRegularFile);
  const std::string& WriteFailure() const { return writeFailure_; }
  // The bytes WriteTo would write, made in memory; false when they cannot be made, and
  // WriteFailure says why.
  bool Render(std::string& bytes);
  // Writes the same bytes into `stream` (standard output) as they are made, none held whole in
  // memory; false when that fails, and WriteFailure says why.
  bool WriteInto(std::FILE* stream);

 private:
  bool LoadConverted(const ZvlrcCommand& command, const std::string& input);

  TextBuffer editor_;
  HeaderFieldValues fields_;
  LyricDocument document_;
  std::optional<std::string> converted_;  // the result of "convert"
  std::string readFailure_;
  std::string writeFailure_;
};

// Standard input ("-") is read through its name in /dev, so it takes the very path of a named
// file (a pipe, a redirected file or a terminal alike); messages call it by name.
std::string ReadablePath(const std::string& file);
std::string ShownName(const std::string& file);

// Inside a catch block: what was thrown while a file was processed, in a few words (running out
// of memory above all), so that the failure is told and the other files are still done.
std::string ThrownFailure();

// Writes the line "zvlrc: FILE: WHAT" to `err`.
void Complain(std::FILE* err, const std::string& file, const std::string& what);

}  // namespace zv
