#include <cstdio>
#include <string>
#include <vector>

#include "app/zvlrc/zvlrc_handover.h"
#include "app/zvlrc/zvlrc_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == zv::kHandoverCommand)
    return zv::RunHandover(std::vector<std::string>(arguments.begin() + 1, arguments.end()), stdout, stderr);
  return zv::RunZvlrc(arguments, stdout, stderr);
}
