#pragma once
// The commands of the timing tools: nudging the caret line's tag, replaying the caret line, the
// playback speed, the reaction-time calibration and the keyboard reference. Their ids, the keys
// of the editor that run them, and their place in the editor's context menu.
#include <vector>

#include "mainwnd/logic/commands.h"

namespace zv {

enum TimingCommandId : int {
  ID_NUDGE_EARLIER_100 = 32860,
  ID_NUDGE_EARLIER_10 = 32861,
  ID_NUDGE_LATER_10 = 32862,
  ID_NUDGE_LATER_100 = 32863,
  ID_REPLAY_LINE = 32864,
  ID_CALIBRATE_REACTION = 32865,
  ID_REACTION_INFO = 32866,  // shows the reaction time in use; does nothing
};

// The milliseconds by which a nudge command moves the tag; 0 for any other command.
int NudgeMilliseconds(int id);

// The command of an editor tool code (WM_EDITOR_COMMAND codes from 11 on), or 0.
int ToolCommandOfEditorCode(int code);

// The timing tools' part of the editor's context menu, shortcut texts after a tab.
std::vector<MenuItem> TimingMenuItems();

// The text of ID_REACTION_INFO for a reaction time (UTF-8).
std::string ReactionInfoText(int reactionMs);

}  // namespace zv
