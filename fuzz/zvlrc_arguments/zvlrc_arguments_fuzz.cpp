// The zvlrc command line, on any arguments: either a refusal with a message or a command that
// zvlrc can carry out as it stands.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/zvlrc/zvlrc_arguments.h"
#include "lyric/time_tag.h"
#include "nul_separated_arguments.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = NulSeparatedArguments(data, size);
  const zv::ZvlrcParseResult result = zv::ParseZvlrcArguments(arguments);
  if (!result.ok) {
    Require(!result.error.empty());
    return 0;
  }
  const zv::ZvlrcCommand& command = result.command;
  if (command.action == zv::ZvlrcAction::Help || command.action == zv::ZvlrcAction::Version) return 0;
  Require(!command.files.empty());
  // Several files, folders among them, go with -i or -n, which write no output file.
  const bool overFiles = command.inPlace || command.dryRun;
  Require(overFiles ? command.outputPath.empty() : command.files.size() == 1);
  Require(!overFiles || std::count(command.files.begin(), command.files.end(), zv::kStandardInput) == 0);
  // Every shift accepted moves a tag by an int of centiseconds.
  Require(std::fabs(command.shiftMilliseconds) / 10.0 <= zv::kLargestTagCentiseconds);
  Require(command.action != zv::ZvlrcAction::Sort || command.sortMode == 1 || command.sortMode == 2);
  return 0;
}
