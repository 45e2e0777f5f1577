#include "mainwnd/logic/timing_commands.h"

#include <string>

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
                                 ID_REPLAY_LINE};
constexpr int kFirstToolCode = 11;

}  // namespace

int NudgeMilliseconds(int id) {
  for (const Nudge& nudge : kNudges)
    if (nudge.id == id) return nudge.milliseconds;
  return 0;
}

int ToolCommandOfEditorCode(int code) {
  const int index = code - kFirstToolCode;
  constexpr int count = static_cast<int>(sizeof kToolCommands / sizeof kToolCommands[0]);
  return index >= 0 && index < count ? kToolCommands[index] : 0;
}

std::vector<MenuItem> TimingMenuItems() {
  return {
      {kSeparator, "微调标签",
       {{ID_NUDGE_EARLIER_100, "提前0.1秒\tAlt+←", {}},
        {ID_NUDGE_EARLIER_10, "提前0.01秒\tAlt+↓", {}},
        {ID_NUDGE_LATER_10, "延后0.01秒\tAlt+↑", {}},
        {ID_NUDGE_LATER_100, "延后0.1秒\tAlt+→", {}}}},
      {ID_REPLAY_LINE, "重听本行\tF6", {}},
      {kSeparator, "", {}},
      {ID_CALIBRATE_REACTION, "校准反应时间…", {}},
      {ID_REACTION_INFO, ReactionInfoText(0), {}},
  };
}

std::string ReactionInfoText(int reactionMs) {
  return "反应时间补偿：" + std::to_string(reactionMs) + " 毫秒";
}

}  // namespace zv
