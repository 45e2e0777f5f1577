/*
 * zvlrc's entry point. A first argument of "handover" sends the remaining arguments to
 * RunHandover; anything else goes to RunZvlrc. Any exception that escapes either becomes a message
 * on stderr and status 1.
 */
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "app/zvlrc/zvlrc_handover.h"
#include "app/zvlrc/zvlrc_run.h"

int main(int argc, char** argv) {
  // When stdout is piped or redirected, it becomes fully buffered. The buffer is static so that it
  // outlives main for the final flush at exit.
  if (!isatty(fileno(stdout))) {
    static char outputBuffer[zv::kOutputBufferBytes];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  }
  // Nothing thrown may end in an abort: the shell gets a message and a failure status.
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == zv::kHandoverCommand)
      return zv::RunHandover(std::vector<std::string>(arguments.begin() + 1, arguments.end()), stdout, stderr);
    return zv::RunZvlrc(arguments, stdout, stderr);
  } catch (const std::bad_alloc&) {
    std::fputs("zvlrc: not enough memory\n", stderr);
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "zvlrc: %s\n", exception.what());
  }
  return 1;
}
