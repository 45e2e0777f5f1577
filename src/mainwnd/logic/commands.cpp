/*
 * Holds the static command tables for the toolbar and the menus, and the rules that enable
 * commands. Toolbar buttons and their tooltips come from ToolbarLayout and CommandString.
 * Context-menu commands that double a toolbar button are mapped to it by ToolbarTwin, so
 * IsCommandEnabled answers both from one CommandState. The checked sort entry and the sort
 * button's mode are derived from the stored sort mode.
 */
#include "mainwnd/logic/commands.h"

#include <map>

namespace zv {

const std::vector<int>& ToolbarLayout() {
  // kSeparator entries mark gaps between button groups; the order here is the order on the
  // toolbar.
  static const std::vector<int> layout = {
      ID_RETURN, ID_OPEN_SONG, ID_OPEN_LYRIC, ID_PREVIEW, ID_SAVE, kSeparator,
      ID_PLAY, ID_PAUSE, ID_STOP, ID_FAST_REVERSE, ID_FAST_FORWARD, kSeparator,
      ID_ADD_TAG, ID_REPLACE_TAG, ID_DELETE_TAG, kSeparator,
      ID_CUT, ID_COPY, ID_PASTE, kSeparator,
      ID_UNDO, ID_REDO, kSeparator,
      ID_SORT, ID_INSERT_INFO, kSeparator,
      ID_FIND, ID_REPLACE};
  return layout;
}

std::string CommandString(int id) {
  // Each entry is a name, a line feed, and then the tooltip text.
  static const std::map<int, std::string> strings = {
      {ID_RETURN, "Return\n返回Tunora"},
      {ID_OPEN_SONG, "OpenSong\n打开歌曲文件"},
      {ID_OPEN_LYRIC, "OpenLrc\n打开歌词文件"},
      {ID_PREVIEW, "Preview\n预览歌词效果"},
      {ID_SAVE, "Save\n保存"},
      {ID_PLAY, "Play\n播放(F5)"},
      {ID_PAUSE, "Pause\n暂停(F5)"},
      {ID_STOP, "Stop\n停止"},
      {ID_FAST_REVERSE, "FastReverse\n快退(F7)"},
      {ID_FAST_FORWARD, "FastForward\n快进(F8)"},
      {ID_ADD_TAG, "AddTimestamp\n添加时间标签(F9)"},
      {ID_REPLACE_TAG, "ReplaceTimeStamp\n替换时间标签(F10)"},
      {ID_DELETE_TAG, "DelTimestamp\n删除时间标签(F11)"},
      {ID_CUT, "Cut\n剪切"},
      {ID_COPY, "Copy\n复制"},
      {ID_PASTE, "Paste\n粘贴"},
      {ID_UNDO, "Undo\n撤消"},
      {ID_REDO, "Redo\n重做"},
      {ID_SORT, "Sort\n排序"},
      {ID_INSERT_INFO, "InsertInfo\n插入预设信息"},
      {ID_FIND, "Search\n查找"},
      {ID_REPLACE, "Replace\n替换"},
  };
  auto it = strings.find(id);
  // An unknown id gives an empty string, which TooltipText turns into no tooltip.
  return it == strings.end() ? std::string() : it->second;
}

std::string TooltipText(int id) {
  const std::string entry = CommandString(id);
  const std::size_t lineFeed = entry.find('\n');
  // An entry without a line feed has no tooltip part.
  if (lineFeed == std::string::npos) return {};
  const std::string tip = entry.substr(lineFeed + 1);
  constexpr int kMaxCharacters = 80;
  int characters = 0;
  for (std::size_t i = 0; i < tip.size(); ++i) {
    // Characters are counted in UTF-8, not bytes: continuation bytes (10xxxxxx) never start one.
    // The cut falls on the lead byte of the 81st character, so no character is ever split.
    const bool startsCharacter = (static_cast<unsigned char>(tip[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kMaxCharacters) return tip.substr(0, i);
  }
  return tip;
}

// Each context-menu twin shares its toolbar button's state; every other id maps to itself.
int ToolbarTwin(int id) {
  switch (id) {
    case ID_MENU_UNDO: return ID_UNDO;
    case ID_MENU_REDO: return ID_REDO;
    case ID_MENU_ADD_TAG: return ID_ADD_TAG;
    case ID_MENU_REPLACE_TAG: return ID_REPLACE_TAG;
    case ID_MENU_DELETE_TAG: return ID_DELETE_TAG;
    case ID_MENU_CUT: return ID_CUT;
    case ID_MENU_COPY: return ID_COPY;
    case ID_MENU_PASTE: return ID_PASTE;
    default: return id;
  }
}

bool IsCommandEnabled(int id, const CommandState& s) {
  switch (ToolbarTwin(id)) {
    // Return is available only in host mode and the open commands only outside it. Save needs both
    // a non-host session and unsaved changes.
    case ID_RETURN: return s.hostMode;
    case ID_OPEN_SONG:
    case ID_OPEN_LYRIC: return !s.hostMode;
    case ID_PREVIEW: return s.previewCommandEnabled;
    case ID_SAVE: return !s.hostMode && s.modified;
    case ID_PLAY: return s.play;
    case ID_PAUSE: return s.pause;
    case ID_STOP: return s.stop;
    case ID_FAST_REVERSE: return s.fastReverse;
    case ID_FAST_FORWARD: return s.fastForward;
    case ID_CUT:
    case ID_COPY: return s.hasSelection;
    case ID_PASTE: return s.canPaste;
    case ID_UNDO: return s.canUndo;
    case ID_REDO: return s.canRedo;
    // Commands not listed above, such as sort or find, are always enabled.
    default: return true;
  }
}

bool IsKeyCommandAllowed(int id, bool hostMode) {
  // In host mode only open-lyric and save are blocked from the keyboard; every other key command
  // passes.
  return !(hostMode && (id == ID_OPEN_LYRIC || id == ID_SAVE));
}

// Upload needs text, no upload already running, and a session that is not in host mode.
bool IsUploadEnabled(const CommandState& s) { return !s.hostMode && s.hasText && !s.uploadRunning; }

const std::vector<MenuItem>& EditorContextMenu() {
  // The kSeparator entry with a label and children makes the "调整时间" submenu, not a plain
  // separator.
  static const std::vector<MenuItem> menu = {
      {ID_MENU_UNDO, "撤销(&U)", {}},
      {ID_MENU_REDO, "重做(&R)", {}},
      {kSeparator, "", {}},
      {ID_MENU_ADD_TAG, "插入标签(&I)", {}},
      {ID_MENU_REPLACE_TAG, "替换标签(&E)", {}},
      {ID_MENU_DELETE_TAG, "删除标签(&D)", {}},
      {ID_NEW_LINE_AFTER_MODIFY, "修改标签后换行", {}},
      {kSeparator, "", {}},
      {ID_MENU_CUT, "剪切(&T)", {}},
      {ID_MENU_COPY, "复制(&C)", {}},
      {ID_MENU_PASTE, "粘贴(&P)", {}},
      {kSeparator, "", {}},
      {ID_SELECT_ALL, "全选(&A)", {}},
      {kSeparator, "", {}},
      {kSeparator, "调整时间",
       {{ID_SHIFT_EARLIER, "全部提前0.5秒", {}},
        {ID_SHIFT_LATER, "全部延后0.5秒", {}},
        {ID_SHIFT_BY_OFFSET, "指定偏移...", {}}}},
  };
  return menu;
}

const std::vector<MenuItem>& SortMenu() {
  static const std::vector<MenuItem> menu = {{ID_SORT_COMPRESSED, "压缩排序", {}},
                                             {ID_SORT_EXPANDED, "展开排序", {}}};
  return menu;
}

const std::vector<MenuItem>& InsertMenu() {
  static const std::vector<MenuItem> menu = {{ID_SET_INSERT_INFO, "设置插入信息...", {}}};
  return menu;
}

int CheckedSortCommand(int sortMode) {
  // Mode 1 checks compressed and mode 2 checks expanded; any other mode checks no entry and gives
  // 0.
  if (sortMode == 1) return ID_SORT_COMPRESSED;
  if (sortMode == 2) return ID_SORT_EXPANDED;
  return 0;
}

// Only mode 1 gives 1; every other value, including 0, gives 2.
int SortButtonMode(int sortMode) { return sortMode == 1 ? 1 : 2; }

}  // namespace zv
