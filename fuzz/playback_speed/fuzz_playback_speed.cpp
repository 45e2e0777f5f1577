// The stored playback speed on any bytes: always one of the offered speeds, and a speed written
// back reads as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/timing_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const double speed = zv::ParsePlaybackSpeed(std::string_view(reinterpret_cast<const char*>(data), size));
  bool offered = false;
  for (double candidate : zv::kPlaybackSpeeds) offered = offered || candidate == speed;
  if (!offered) std::abort();
  if (zv::ParsePlaybackSpeed(zv::PlaybackSpeedText(speed)) != speed) std::abort();
  return 0;
}
