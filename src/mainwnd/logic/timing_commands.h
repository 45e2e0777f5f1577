#pragma once
// The commands of the timing tools: word mode, nudging the caret line's tag, replaying the caret
// line, the playback speed, the reaction-time calibration, and the keyboard reference (F1) that lists them
// with every other key. Their ids, the keys
// of the editor that run them, and their place in the editor's context menu.
#include <string>
#include <vector>

#include "mainwnd/logic/commands.h"

namespace zv {

enum TimingCommandId : int {
  ID_WORD_MODE = 32859,  // turns word mode on and off: the timing keys time word by word
  ID_NUDGE_EARLIER_100 = 32860,
  ID_NUDGE_EARLIER_10 = 32861,
  ID_NUDGE_LATER_10 = 32862,
  ID_NUDGE_LATER_100 = 32863,
  ID_REPLAY_LINE = 32864,
  ID_CALIBRATE_REACTION = 32865,
  ID_REACTION_INFO = 32866,  // shows the reaction time in use; does nothing
  ID_SPEED_SLOWER = 32867,
  ID_SPEED_FASTER = 32868,
  ID_KEYBOARD_REFERENCE = 32869,
  ID_SPEED_FIRST = 32870,  // one command per offered speed, slowest first
};

// The milliseconds by which a nudge command moves the tag; 0 for any other command.
int NudgeMilliseconds(int id);

// The speed that a speed command chooses, or 0. ID_SPEED_SLOWER and ID_SPEED_FASTER step from
// `current` to the next offered speed, and stay at the slowest or fastest.
double SpeedOfCommand(int id, double current);
// The command that chooses `speed` (checked in the menu while it is in use).
int CommandOfSpeed(double speed);

// The tooltip of the time display: which keys change the speed.
constexpr char kSpeedKeysTip[] = "播放速度：F3 减慢，F4 加快";

// The command of an editor tool code (WM_EDITOR_COMMAND codes from 11 on), or 0.
int ToolCommandOfEditorCode(int code);

// The timing tools' part of the editor's context menu, shortcut texts after a tab; it shows
// `reactionMs` as the reaction time in use.
std::vector<MenuItem> TimingMenuItems(int reactionMs);

// The text of ID_REACTION_INFO for a reaction time (UTF-8).
std::string ReactionInfoText(int reactionMs);

}  // namespace zv
