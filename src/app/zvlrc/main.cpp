#include <cstdio>
#include <string>
#include <vector>

#include "app/zvlrc/zvlrc_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return zv::RunZvlrc(arguments, stdout, stderr);
}
