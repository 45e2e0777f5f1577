/*
 * Loads and saves ReactionMs and PlaybackSpeed in section "General". ReactionMs is clamped both
 * when it is loaded and when it is saved. A stored speed is parsed by hand and accepted only when
 * it equals one of kPlaybackSpeeds, and PlaybackSpeedText writes a speed in a form that the parser
 * reads back.
 */
#include "document/timing_settings.h"

#include <algorithm>
#include <cmath>

#include "lyric/reaction_clock.h"
#include "platform/profile/profile.h"

namespace zv {
namespace {

constexpr char kSection[] = "General";
constexpr std::size_t kSpeedBufferBytes = 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int LoadReactionMs(const std::string& configPath) {
  const int stored = GetPrivateProfileInt(kSection, "ReactionMs", kDefaultReactionMs, configPath);
  // A stored value outside 0 to kLargestReactionMs is pulled into range rather than refused.
  return std::clamp(stored, 0, kLargestReactionMs);
}

void SaveReactionMs(const std::string& configPath, int milliseconds) {
  WritePrivateProfileString(kSection, "ReactionMs", std::to_string(std::clamp(milliseconds, 0, kLargestReactionMs)), configPath);
}

double ParsePlaybackSpeed(std::string_view text) {
  // Digits, one point, digits, with blanks around: read by hand, so no locale plays a part.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long whole = 0;
  long fraction = 0;
  long scale = 1;
  bool digits = false;
  // The whole part stops taking digits once it reaches 100, so "1234" stops at "4": the end check
  // then fails and the default is returned, and no overflow can occur.
  for (; i < text.size() && IsDigit(text[i]) && whole < 100; ++i, digits = true) whole = whole * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, digits = true) {
      // Fraction digits after the fifth are skipped but not counted, so "1.2500001" reads as 1.25.
      if (scale < 100000) {
        fraction = fraction * 10 + (text[i] - '0');
        scale *= 10;
      }
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Text with no digits at all, such as "" or ".", or with any other character left over, gives
  // the default.
  if (!digits || i != text.size()) return kDefaultPlaybackSpeed;
  const double value = whole + static_cast<double>(fraction) / scale;
  for (double speed : kPlaybackSpeeds)
    if (std::fabs(value - speed) < 1e-9) return speed;
  return kDefaultPlaybackSpeed;
}

double LoadPlaybackSpeed(const std::string& configPath) {
  return ParsePlaybackSpeed(GetPrivateProfileString(kSection, "PlaybackSpeed", "1.0", kSpeedBufferBytes, configPath));
}

void SavePlaybackSpeed(const std::string& configPath, double speed) {
  WritePrivateProfileString(kSection, "PlaybackSpeed", PlaybackSpeedText(speed), configPath);
}

std::string PlaybackSpeedText(double speed) {
  // The speed is rounded to hundredths: 0.75 gives 75 and prints as "0." + "7" + "5", while 1.0
  // gives 100 and prints as "1.0".
  const long hundredths = std::lround(speed * 100);
  const long fraction = hundredths % 100;
  std::string text = std::to_string(hundredths / 100) + "." + std::to_string(fraction / 10);
  if (fraction % 10 != 0) text += std::to_string(fraction % 10);  // 0.75, but 0.5 and 1.0
  return text;
}

}  // namespace zv
