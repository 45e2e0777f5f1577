#pragma once
// The settings of the timing tools in section "General" of config.ini: ReactionMs, the
// milliseconds by which F9 and F10 write a tag earlier than the playing position (0 to 1000,
// default 0), and PlaybackSpeed, the speed the song plays at (one of kPlaybackSpeeds, default 1.0).
#include <string>
#include <string_view>

namespace zv {

constexpr int kDefaultReactionMs = 0;
constexpr double kPlaybackSpeeds[] = {0.5, 0.75, 1.0, 1.25, 1.5};
constexpr double kDefaultPlaybackSpeed = 1.0;

// A stored ReactionMs: its leading number, within 0 to 1000.
int LoadReactionMs(const std::string& configPath);
void SaveReactionMs(const std::string& configPath, int milliseconds);

// A stored speed as text: the offered speed it names ("0.75", " 1.5 ", "1.250"), else the default.
double ParsePlaybackSpeed(std::string_view text);
double LoadPlaybackSpeed(const std::string& configPath);
void SavePlaybackSpeed(const std::string& configPath, double speed);
// The speed as it is written and shown: "0.5", "0.75", "1.0", "1.25", "1.5".
std::string PlaybackSpeedText(double speed);

}  // namespace zv
