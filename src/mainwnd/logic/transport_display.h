#pragma once
// The transport's read-outs and the enable state that each player state code gives.
#include <string>

namespace zv {

// Enable flags of play, pause, stop, fast reverse and fast forward.
struct TransportFlags {
  bool play = false;
  bool pause = false;
  bool stop = false;
  bool fastReverse = false;
  bool fastForward = false;

  bool operator==(const TransportFlags& o) const {
    return play == o.play && pause == o.pause && stop == o.stop && fastReverse == o.fastReverse &&
           fastForward == o.fastForward;
  }
};

// Player state codes: 3 playing, 4 paused, 5 stopped (or opened, or ended); others disable all.
TransportFlags TransportFlagsForState(int stateCode);
// State 5 also puts the position slider back to 0.
bool StateResetsPositionSlider(int stateCode);

// The time display: "%02d:%02d|%02d:%02d", position and duration in whole seconds. At a playback
// speed other than 1.0 the speed takes the duration's place, as in "00:12 ×0.75" (the display
// has room for one of them; the position slider still shows how far the song has come).
std::string FormatTimeDisplay(int positionSeconds, int durationSeconds, double speed = 1.0);

// A playing position split as a time tag shows it; every part truncated, none rounded.
struct TagTime {
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  int Centiseconds() const { return 6000 * minutes + 100 * seconds + hundredths; }
};
TagTime SplitPosition(double seconds);

// The position label: "[%02d:%02d.%02d]".
std::string FormatPositionLabel(const TagTime& time);

}  // namespace zv
