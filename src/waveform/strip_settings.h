#pragma once
// The waveform strip's command and setting: "显示波形" in the editor's context menu, and
// ShowWaveform in section "General" of config.ini (0 hidden, the default; 1 shown).
#include <string>

namespace zv {

constexpr int ID_SHOW_WAVEFORM = 32950;
constexpr char kShowWaveformText[] = "显示波形";

bool LoadShowWaveform(const std::string& configPath);
void SaveShowWaveform(const std::string& configPath, bool shown);

}  // namespace zv
