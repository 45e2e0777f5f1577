/*
 * Handles --from and --to. The option loop passes them here, the value is turned into a
 * FileEncoding, and once the command is known CheckEncodingOptions makes sure "convert" has a
 * target encoding.
 */
#include "app/zvlrc/zvlrc_encoding.h"

#include "app/zvlrc/zvlrc_arguments.h"
#include "document/encoding/encoding_detection.h"

namespace zv {

bool IsEncodingOption(const std::string& argument) { return argument == "--from" || argument == "--to"; }

std::string TakeEncodingOption(const std::vector<std::string>& arguments, std::size_t& i, ZvlrcCommand& command) {
  const std::string& option = arguments[i];
  // Repeating an option keeps its last value, since each use overwrites the field.
  if (i + 1 >= arguments.size()) return "option " + option + " needs an encoding";
  const std::string& word = arguments[++i];
  std::optional<FileEncoding> encoding = FileEncodingFromWord(word);
  if (!encoding) return "unknown encoding '" + word + "' (use gbk, utf-8, utf-8-bom, utf-16le or utf-16be)";
  (option == "--from" ? command.fromEncoding : command.toEncoding) = encoding;
  return std::string();
}

std::string CheckEncodingOptions(const ZvlrcCommand& command) {
  // "convert" only changes the encoding, so it has no meaning without --to.
  if (command.action == ZvlrcAction::Convert && !command.toEncoding) return "convert needs --to ENCODING";
  return std::string();
}

}  // namespace zv
