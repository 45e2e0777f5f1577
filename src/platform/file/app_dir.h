#pragma once
#include <string>

namespace zv {

// The folder of the running executable with a trailing "/", where res/, ding.wav and config.ini
// belong. The environment variable ZV_APP_DIR, when set and not empty, names it instead (tests run
// programs against their build folder that way); a trailing "/" is added when missing.
// Computed once and shared.
const std::string& ApplicationDirectory();

}  // namespace zv
