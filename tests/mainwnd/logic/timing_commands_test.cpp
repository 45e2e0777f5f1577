/*
 * Checks the pure mapping between menu command ids and playback speeds, editor tool codes and
 * nudge amounts, with no window involved.
 */
#include "mainwnd/logic/timing_commands.h"

#include <gtest/gtest.h>

namespace {

using namespace zv;

// The five offered speeds run 0.5, 0.75, 1.0, 1.25 and 1.5 from ID_SPEED_FIRST; slower and faster
// step one place and stop at either end, while ids just past either end and other commands give 0.
TEST(TimingCommands, SpeedCommandsChooseOrStepThroughTheOfferedSpeeds) {
  const struct {
    int id;
    double current;
    double chosen;  // 0: not a speed command
  } cases[] = {
      {ID_SPEED_FIRST, 1.0, 0.5},       {ID_SPEED_FIRST + 1, 1.0, 0.75}, {ID_SPEED_FIRST + 4, 1.0, 1.5},
      {ID_SPEED_FIRST + 5, 1.0, 0},     {ID_SPEED_FIRST - 1, 1.0, 0},    {ID_REPLAY_LINE, 1.0, 0},
      {ID_SPEED_SLOWER, 1.0, 0.75},     {ID_SPEED_SLOWER, 0.75, 0.5},    {ID_SPEED_SLOWER, 0.5, 0.5},
      {ID_SPEED_FASTER, 1.0, 1.25},     {ID_SPEED_FASTER, 1.25, 1.5},    {ID_SPEED_FASTER, 1.5, 1.5},
      {ID_SPEED_FASTER, 3.0, 1.25},  // a speed not offered counts as 1.0
  };
  for (const auto& c : cases) EXPECT_EQ(SpeedOfCommand(c.id, c.current), c.chosen) << c.id << " at " << c.current;
  EXPECT_EQ(CommandOfSpeed(0.75), ID_SPEED_FIRST + 1);
  EXPECT_EQ(CommandOfSpeed(1.0), ID_SPEED_FIRST + 2);
}

// Codes 11 to 19 each name one tool command while 10, -1 and 99 give 0; nudges are signed
// milliseconds, and a command that is not a nudge gives 0.
TEST(TimingCommands, EditorToolCodesAndNudges) {
  const struct {
    int code;
    int command;
  } codes[] = {{10, 0},  {11, ID_NUDGE_EARLIER_100}, {12, ID_NUDGE_EARLIER_10}, {13, ID_NUDGE_LATER_10},
               {14, ID_NUDGE_LATER_100}, {15, ID_REPLAY_LINE}, {16, ID_SPEED_SLOWER}, {17, ID_SPEED_FASTER},
               {18, ID_KEYBOARD_REFERENCE}, {19, ID_WORD_MODE},
               {-1, 0}, {99, 0}};
  for (const auto& c : codes) EXPECT_EQ(ToolCommandOfEditorCode(c.code), c.command) << c.code;
  EXPECT_EQ(NudgeMilliseconds(ID_NUDGE_EARLIER_100), -100);
  EXPECT_EQ(NudgeMilliseconds(ID_NUDGE_EARLIER_10), -10);
  EXPECT_EQ(NudgeMilliseconds(ID_NUDGE_LATER_10), 10);
  EXPECT_EQ(NudgeMilliseconds(ID_NUDGE_LATER_100), 100);
  EXPECT_EQ(NudgeMilliseconds(ID_REPLAY_LINE), 0);
}

}  // namespace
