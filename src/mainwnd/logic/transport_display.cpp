/*
 * Turns the player's state code, its position and the playback speed into the transport buttons'
 * flags, the time display's text and the bracketed tag-position label.
 */
#include "mainwnd/logic/transport_display.h"

#include <cstdio>

#include "document/timing_settings.h"

namespace zv {

TransportFlags TransportFlagsForState(int stateCode) {
  switch (stateCode) {
    case 3: return {false, true, true, true, true};
    case 4: return {true, false, true, true, true};
    case 5: return {true, false, false, false, false};
    default: return {};
  }
}

bool StateResetsPositionSlider(int stateCode) { return stateCode == 5; }

std::string FormatTimeDisplay(int positionSeconds, int durationSeconds, double speed) {
  char text[48];
  // At any speed other than the default, the speed takes the place of the duration; for example,
  // 125 s shows "02:05 ×" followed by the speed text.
  if (speed != kDefaultPlaybackSpeed) {
    std::snprintf(text, sizeof text, "%02d:%02d ×", positionSeconds / 60, positionSeconds % 60);
    return text + PlaybackSpeedText(speed);
  }
  std::snprintf(text, sizeof text, "%02d:%02d|%02d:%02d", positionSeconds / 60, positionSeconds % 60,
                durationSeconds / 60, durationSeconds % 60);
  return text;
}

TagTime SplitPosition(double seconds) {
  // Positions come from the player; anything that is not a sane count of seconds shows as 0.
  if (!(seconds >= 0.0) || seconds > 2.0e7) return {};
  const int whole = static_cast<int>(seconds);
  TagTime time;
  time.minutes = whole / 60;
  time.seconds = whole % 60;
  // Hundredths are cut off, not rounded: 75.459 s gives 1 minute, 15 seconds and 45 hundredths.
  time.hundredths = static_cast<int>((seconds - 60.0 * time.minutes - time.seconds) * 100.0);
  return time;
}

std::string FormatPositionLabel(const TagTime& time) {
  char text[48];
  std::snprintf(text, sizeof text, "[%02d:%02d.%02d]", time.minutes, time.seconds, time.hundredths);
  return text;
}

}  // namespace zv
