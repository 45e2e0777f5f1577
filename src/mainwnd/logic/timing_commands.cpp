/*
 * Maps timing-tool ids to their effects (nudge offsets, playback speeds, editor key codes) and
 * builds the timing part of the context menu. Speed ids are ID_SPEED_FIRST plus a place in
 * kPlaybackSpeeds, so the menu, CommandOfSpeed and SpeedOfCommand all depend on that table's
 * order.
 */
#include "mainwnd/logic/timing_commands.h"

#include <string>

#include "document/timing_settings.h"

namespace zv {
namespace {

struct Nudge {
  int id;
  int milliseconds;
};
constexpr Nudge kNudges[] = {
    {ID_NUDGE_EARLIER_100, -100}, {ID_NUDGE_EARLIER_10, -10}, {ID_NUDGE_LATER_10, 10}, {ID_NUDGE_LATER_100, 100}};

// Editor codes 11, 12, ... in order.
constexpr int kToolCommands[] = {ID_NUDGE_EARLIER_100, ID_NUDGE_EARLIER_10, ID_NUDGE_LATER_10, ID_NUDGE_LATER_100,
                                 ID_REPLAY_LINE,       ID_SPEED_SLOWER,     ID_SPEED_FASTER,   ID_KEYBOARD_REFERENCE,
                                 ID_WORD_MODE};
constexpr int kFirstToolCode = 11;
constexpr int kSpeedCount = static_cast<int>(sizeof kPlaybackSpeeds / sizeof kPlaybackSpeeds[0]);

std::vector<MenuItem> SpeedMenuItems() {
  std::vector<MenuItem> items;
  // Each speed item's id comes from CommandOfSpeed, which returns ID_SPEED_FIRST plus the speed's
  // first place in the table.
  for (double speed : kPlaybackSpeeds) items.push_back({CommandOfSpeed(speed), PlaybackSpeedText(speed) + "×", {}});
  items.push_back({kSeparator, "", {}});
  items.push_back({ID_SPEED_SLOWER, "减慢\tF3", {}});
  items.push_back({ID_SPEED_FASTER, "加快\tF4", {}});
  return items;
}

}  // namespace

int NudgeMilliseconds(int id) {
  for (const Nudge& nudge : kNudges)
    if (nudge.id == id) return nudge.milliseconds;
  return 0;
}

double SpeedOfCommand(int id, double current) {
  // A current speed that is not in the table counts as the default speed's place, so stepping
  // starts from there.
  const int index = CommandOfSpeed(current) - ID_SPEED_FIRST;
  if (id == ID_SPEED_SLOWER) return kPlaybackSpeeds[index > 0 ? index - 1 : 0];
  if (id == ID_SPEED_FASTER) return kPlaybackSpeeds[index + 1 < kSpeedCount ? index + 1 : kSpeedCount - 1];
  // Any other id is read as a direct choice of speed; ids outside the table's range give 0.0.
  const int chosen = id - ID_SPEED_FIRST;
  return chosen >= 0 && chosen < kSpeedCount ? kPlaybackSpeeds[chosen] : 0.0;
}

int CommandOfSpeed(double speed) {
  for (int i = 0; i < kSpeedCount; ++i)
    if (kPlaybackSpeeds[i] == speed) return ID_SPEED_FIRST + i;
  // An unknown speed falls back to the default speed's command; this recursion ends only when
  // kDefaultPlaybackSpeed is itself in the table.
  return CommandOfSpeed(kDefaultPlaybackSpeed);
}

int ToolCommandOfEditorCode(int code) {
  // Example: code 11 gives ID_NUDGE_EARLIER_100, code 15 gives ID_REPLAY_LINE and code 19 gives
  // ID_WORD_MODE; codes below 11 or above 19 give 0.
  const int index = code - kFirstToolCode;
  constexpr int count = static_cast<int>(sizeof kToolCommands / sizeof kToolCommands[0]);
  return index >= 0 && index < count ? kToolCommands[index] : 0;
}

std::vector<MenuItem> TimingMenuItems(int reactionMs) {
  return {
      {kSeparator, "微调标签",
       {{ID_NUDGE_EARLIER_100, "提前0.1秒\tAlt+←", {}},
        {ID_NUDGE_EARLIER_10, "提前0.01秒\tAlt+↓", {}},
        {ID_NUDGE_LATER_10, "延后0.01秒\tAlt+↑", {}},
        {ID_NUDGE_LATER_100, "延后0.1秒\tAlt+→", {}}}},
      {ID_REPLAY_LINE, "重听本行\tF6", {}},
      {ID_WORD_MODE, "逐字标记\tCtrl+W", {}},
      {kSeparator, "播放速度", SpeedMenuItems()},
      {kSeparator, "", {}},
      {ID_CALIBRATE_REACTION, "校准反应时间…", {}},
      {ID_REACTION_INFO, ReactionInfoText(reactionMs), {}},
      {kSeparator, "", {}},
      {ID_KEYBOARD_REFERENCE, "键盘快捷键一览\tF1", {}},
  };
}

std::string ReactionInfoText(int reactionMs) {
  return "反应时间补偿：" + std::to_string(reactionMs) + " 毫秒";
}

}  // namespace zv
