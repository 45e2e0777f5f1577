// The editor's command line, on any arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwnd/logic/command_line.h"
#include "nul_separated_arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = NulSeparatedArguments(data, size);
  const zv::CommandLine line = zv::ParseCommandLine(arguments);
  // A valid parse that does not quit must carry both a song and a lyric; anything else traps.
  if (line.valid && !line.quit && (line.song.empty() || line.lyric.empty())) __builtin_trap();
  return 0;
}
