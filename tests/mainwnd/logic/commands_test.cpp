/*
 * Tests the tables and rules that map command ids to the toolbar layout, tooltips and enabled
 * state. CommandState carries the window's flags, and IsCommandEnabled, IsUploadEnabled and
 * IsKeyCommandAllowed read them. The sort helpers turn the stored sort mode into the checked menu
 * item and into the mode the toolbar button applies.
 */
#include "mainwnd/logic/commands.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Commands, ToolbarHas22ButtonsInTheResourceOrder) {
  const auto& layout = ToolbarLayout();
  // The 28 slots hold 22 buttons and 6 separators, and slot 5 holds a separator.
  ASSERT_EQ(layout.size(), 28u);
  int buttons = 0;
  // A bool added to an int counts each non-separator slot as 1.
  for (int id : layout) buttons += id != kSeparator;
  EXPECT_EQ(buttons, 22);
  EXPECT_EQ(layout.front(), ID_RETURN);
  EXPECT_EQ(layout[5], kSeparator);
  EXPECT_EQ(layout.back(), ID_REPLACE);
  for (int id : layout)
    if (id != kSeparator) {
      // Every button must have a tooltip.
      EXPECT_FALSE(TooltipText(id).empty()) << id;
    }
}

TEST(Commands, TooltipIsTheTextAfterTheLineFeed) {
  // Only the text after the line feed in a command's string is returned; ids with no string, such
  // as a menu-only item or an unknown id, give an empty text.
  EXPECT_EQ(TooltipText(ID_PLAY), "播放(F5)");
  EXPECT_EQ(TooltipText(ID_RETURN), "返回Tunora");
  EXPECT_EQ(TooltipText(ID_REPLACE_TAG), "替换时间标签(F10)");
  EXPECT_EQ(TooltipText(ID_SORT_COMPRESSED), "");  // menu items have no string
  EXPECT_EQ(TooltipText(1001), "");
}

TEST(Commands, HostModeSwitchesFileCommandsAndReturn) {
  CommandState host;
  host.hostMode = true;
  host.modified = true;
  host.hasText = true;
  // In host mode the return command is on and the file commands and upload are off, even when the
  // text is modified and present.
  EXPECT_TRUE(IsCommandEnabled(ID_RETURN, host));
  EXPECT_FALSE(IsCommandEnabled(ID_OPEN_SONG, host));
  EXPECT_FALSE(IsCommandEnabled(ID_OPEN_LYRIC, host));
  EXPECT_FALSE(IsCommandEnabled(ID_SAVE, host));
  EXPECT_FALSE(IsUploadEnabled(host));

  CommandState own = host;
  own.hostMode = false;
  EXPECT_FALSE(IsCommandEnabled(ID_RETURN, own));
  EXPECT_TRUE(IsCommandEnabled(ID_OPEN_SONG, own));
  EXPECT_TRUE(IsCommandEnabled(ID_OPEN_LYRIC, own));
  EXPECT_TRUE(IsCommandEnabled(ID_SAVE, own));
  EXPECT_TRUE(IsUploadEnabled(own));
  // Outside host mode, Save also needs unsaved changes.
  own.modified = false;
  EXPECT_FALSE(IsCommandEnabled(ID_SAVE, own));

  for (int id : {ID_OPEN_LYRIC, ID_SAVE}) {
    // With true, the open and save keys are refused, and with false they are allowed; adding a tag
    // stays allowed with true.
    EXPECT_FALSE(IsKeyCommandAllowed(id, true)) << id;
    EXPECT_TRUE(IsKeyCommandAllowed(id, false)) << id;
  }
  EXPECT_TRUE(IsKeyCommandAllowed(ID_ADD_TAG, true));
  // Upload also needs no upload in progress and some text in the editor.
  own.uploadRunning = true;
  EXPECT_FALSE(IsUploadEnabled(own));
  own.uploadRunning = false;
  own.hasText = false;
  EXPECT_FALSE(IsUploadEnabled(own));
}

TEST(Commands, EditingAndTransportFollowTheirFlags) {
  struct Case {
    int id;
    // A pointer to a bool member of CommandState, so each case can flip just the flag its command
    // follows.
    bool CommandState::*flag;
  };
  const Case cases[] = {
      {ID_PLAY, &CommandState::play},         {ID_PAUSE, &CommandState::pause},
      {ID_STOP, &CommandState::stop},         {ID_FAST_REVERSE, &CommandState::fastReverse},
      {ID_FAST_FORWARD, &CommandState::fastForward},
      {ID_CUT, &CommandState::hasSelection},  {ID_MENU_CUT, &CommandState::hasSelection},
      {ID_COPY, &CommandState::hasSelection}, {ID_MENU_COPY, &CommandState::hasSelection},
      {ID_PASTE, &CommandState::canPaste},    {ID_MENU_PASTE, &CommandState::canPaste},
      {ID_UNDO, &CommandState::canUndo},      {ID_MENU_UNDO, &CommandState::canUndo},
      {ID_REDO, &CommandState::canRedo},      {ID_MENU_REDO, &CommandState::canRedo},
      {ID_PREVIEW, &CommandState::previewCommandEnabled},
  };
  for (const auto& c : cases) {
    // Each case starts from a default state and sets the flag first false and then true, so the
    // command must follow that flag.
    CommandState state;
    state.*c.flag = false;
    EXPECT_FALSE(IsCommandEnabled(c.id, state)) << c.id;
    state.*c.flag = true;
    EXPECT_TRUE(IsCommandEnabled(c.id, state)) << c.id;
  }
  // These commands are on even in a default-constructed state.
  for (int id : {ID_ADD_TAG, ID_REPLACE_TAG, ID_DELETE_TAG, ID_SORT, ID_INSERT_INFO, ID_FIND, ID_REPLACE,
                 ID_SELECT_ALL, ID_SHIFT_EARLIER, ID_NEW_LINE_AFTER_MODIFY})
    EXPECT_TRUE(IsCommandEnabled(id, CommandState{})) << id;
}

TEST(Commands, SortModeChoosesCheckAndButtonAction) {
  // Mode 0 checks no sort item, and modes 1 and 2 each check their own; the button applies mode 1
  // when mode 1 is stored and mode 2 otherwise.
  EXPECT_EQ(CheckedSortCommand(0), 0);
  EXPECT_EQ(CheckedSortCommand(1), ID_SORT_COMPRESSED);
  EXPECT_EQ(CheckedSortCommand(2), ID_SORT_EXPANDED);
  EXPECT_EQ(SortButtonMode(0), 2);
  EXPECT_EQ(SortButtonMode(1), 1);
  EXPECT_EQ(SortButtonMode(2), 2);
}

}  // namespace
}  // namespace zv
