// The command line: arguments separated by NUL bytes, as the kernel hands them over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwnd/logic/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back().push_back(static_cast<char>(data[i]));
  }
  const zv::CommandLine line = zv::ParseCommandLine(arguments);
  if (line.valid && !line.quit && (line.song.empty() || line.lyric.empty())) __builtin_trap();
  return 0;
}
