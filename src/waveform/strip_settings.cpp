/*
 * Reads and writes the ShowWaveform flag in the configuration file; any nonzero stored value
 * counts as shown, and saving writes 1 or 0.
 */
#include "waveform/strip_settings.h"

#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr char kSection[] = "General";
constexpr char kKey[] = "ShowWaveform";

}  // namespace

bool LoadShowWaveform(const std::string& configPath) { return GetPrivateProfileInt(kSection, kKey, 0, configPath) != 0; }

void SaveShowWaveform(const std::string& configPath, bool shown) {
  WritePrivateProfileString(kSection, kKey, shown ? "1" : "0", configPath);
}

}  // namespace zv
