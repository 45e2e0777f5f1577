#pragma once
// The main window's commands: ids, the toolbar's buttons, tooltips from the string table, the
// editor's context menu, and the rules that enable each command.
#include <string>
#include <vector>

namespace zv {

enum CommandId : int {
  ID_RETURN = 32771,
  ID_SAVE = 32775,
  ID_PLAY = 32776,
  ID_PAUSE = 32777,
  ID_STOP = 32778,
  ID_FAST_REVERSE = 32779,
  ID_FAST_FORWARD = 32780,
  ID_ADD_TAG = 32781,
  ID_REPLACE_TAG = 32782,
  ID_DELETE_TAG = 32783,
  ID_CUT = 32784,
  ID_COPY = 32785,
  ID_PASTE = 32786,
  ID_UNDO = 32787,
  ID_REDO = 32788,
  ID_SORT = 32789,
  ID_INSERT_INFO = 32790,
  ID_REPLACE = 32792,
  ID_OPEN_SONG = 32793,
  ID_OPEN_LYRIC = 32794,
  ID_PREVIEW = 32795,
  ID_FIND = 32796,
  ID_SORT_COMPRESSED = 32800,
  ID_SORT_EXPANDED = 32801,
  ID_SET_INSERT_INFO = 32803,
  ID_MENU_UNDO = 32804,
  ID_MENU_REDO = 32805,
  ID_MENU_ADD_TAG = 32806,
  ID_MENU_REPLACE_TAG = 32807,
  ID_MENU_DELETE_TAG = 32808,
  ID_NEW_LINE_AFTER_MODIFY = 32809,
  ID_MENU_CUT = 32810,
  ID_MENU_COPY = 32811,
  ID_MENU_PASTE = 32812,
  ID_SELECT_ALL = 32813,
  ID_SHIFT_EARLIER = 32814,
  ID_SHIFT_LATER = 32815,
  ID_SHIFT_BY_OFFSET = 32816,
};

// A slot of the toolbar: a command id, or 0 for a separator.
constexpr int kSeparator = 0;
const std::vector<int>& ToolbarLayout();

// The string-table entry of a command ("Play\n播放(F5)"), empty when it has none.
std::string CommandString(int id);
// Its tooltip (UTF-8): the part after the line feed, at most 80 characters; empty without an
// entry.
std::string TooltipText(int id);

// The context-menu commands do what a toolbar command does; this names that command (or the
// id itself when it has no toolbar twin).
int ToolbarTwin(int id);

// What the enable rules look at.
struct CommandState {
  bool hostMode = false;
  bool modified = false;            // the editor's modified flag
  bool hasText = false;             // the editor holds any text
  bool previewCommandEnabled = true;
  bool play = false, pause = false, stop = false, fastReverse = false, fastForward = false;
  bool hasSelection = false;        // cut and copy
  bool canPaste = false, canUndo = false, canRedo = false;
  bool uploadRunning = false;       // an upload has not reported back yet
};

bool IsCommandEnabled(int id, const CommandState& state);
// The editor's keys for opening and saving (Ctrl+O, Ctrl+S) reach the commands directly; like
// their toolbar buttons they do nothing in host mode, where the lyric belongs to the host player.
bool IsKeyCommandAllowed(int id, bool hostMode);

// The upload button follows the same kind of rule, and stays off while an upload runs.
bool IsUploadEnabled(const CommandState& state);

// One item of the editor's context menu: a command, a separator (id 0), or the "调整时间"
// submenu (its items in `submenu`).
struct MenuItem {
  int id = kSeparator;
  std::string text;  // UTF-8
  std::vector<MenuItem> submenu;
};
const std::vector<MenuItem>& EditorContextMenu();
// The two drop-down menus of the sort and insert buttons.
const std::vector<MenuItem>& SortMenu();
const std::vector<MenuItem>& InsertMenu();

// The sort command to check in the sort menu for a sort mode (0 when none is checked), and the
// mode that the sort button runs.
int CheckedSortCommand(int sortMode);
int SortButtonMode(int sortMode);

}  // namespace zv
