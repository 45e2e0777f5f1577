#include "app/zvlrc/zvlrc_encoding.h"

#include <cerrno>
#include <cstring>

#include "app/zvlrc/zvlrc_arguments.h"
#include "document/encoding/encoding_detection.h"
#include "document/encoding/transcoding.h"
#include "document/lyric_file_encoding.h"
#include "platform/file/atomic_file.h"

namespace zv {
namespace {

void Complain(std::FILE* err, const std::string& file, const std::string& what) {
  std::fprintf(err, "zvlrc: %s: %s\n", file.c_str(), what.c_str());
}

}  // namespace

bool IsEncodingOption(const std::string& argument) { return argument == "--from" || argument == "--to"; }

std::string TakeEncodingOption(const std::vector<std::string>& arguments, std::size_t& i, ZvlrcCommand& command) {
  const std::string& option = arguments[i];
  if (i + 1 >= arguments.size()) return "option " + option + " needs an encoding";
  const std::string& word = arguments[++i];
  std::optional<FileEncoding> encoding = FileEncodingFromWord(word);
  if (!encoding) return "unknown encoding '" + word + "' (use gbk, utf-8, utf-8-bom, utf-16le or utf-16be)";
  (option == "--from" ? command.fromEncoding : command.toEncoding) = encoding;
  return std::string();
}

std::string CheckEncodingOptions(const ZvlrcCommand& command) {
  if (command.action == ZvlrcAction::Convert && !command.toEncoding) return "convert needs --to ENCODING";
  return std::string();
}

bool ConvertFile(const ZvlrcCommand& command, const std::string& input, const std::string& output, std::FILE* out,
                 std::FILE* err) {
  std::FILE* file = std::fopen(input.c_str(), "rb");
  if (!file) {
    Complain(err, input, std::strerror(errno));
    return false;
  }
  std::string bytes;
  LyricReadStatus status = ReadLyricBytes(file, kLyricByteLimit, bytes);
  std::fclose(file);
  if (status.problem != LyricReadProblem::None) {
    Complain(err, input, DescribeLyricReadProblem(status));
    return false;
  }
  const std::string converted =
      TranscodeFile(bytes, EncodingToRead(bytes, command.fromEncoding), *command.toEncoding);
  if (!output.empty()) {
    if (WriteFileAtomically(output, converted)) return true;
    Complain(err, output, "cannot be written");
    return false;
  }
  if (std::fwrite(converted.data(), 1, converted.size(), out) == converted.size() && std::fflush(out) == 0) return true;
  Complain(err, input, "the result cannot be written to standard output");
  return false;
}

}  // namespace zv
