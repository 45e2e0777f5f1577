/*
 * Holds the F1 keyboard reference as a fixed list of key and action pairs, built on the first call
 * and then returned by reference.
 */
#include "mainwnd/logic/keyboard_reference.h"

namespace zv {

const std::vector<KeyReference>& KeyboardReference() {
  static const std::vector<KeyReference> keys = {
      {"F9", "添加时间标签"},
      {"F10", "替换时间标签"},
      {"F11", "删除时间标签"},
      {"Ctrl+W", "逐字标记开/关（F9按住超过0.25秒同时标记字尾）"},
      {"Alt+←", "本行标签提前0.1秒"},
      {"Alt+→", "本行标签延后0.1秒"},
      {"Alt+↓", "本行标签提前0.01秒"},
      {"Alt+↑", "本行标签延后0.01秒"},
      {"F6", "重听本行（从标签前1秒播放）"},
      {"F5", "播放/暂停"},
      {"Ctrl+P", "播放"},
      {"F7", "快退5秒"},
      {"F8", "快进5秒"},
      {"F3", "减慢播放速度"},
      {"F4", "加快播放速度"},
      {"Ctrl+Z", "撤销"},
      {"Ctrl+Y", "重做"},
      {"Ctrl+X", "剪切"},
      {"Ctrl+C", "复制"},
      {"Ctrl+V", "粘贴"},
      {"Ctrl+A", "全选"},
      {"Ctrl+F", "查找"},
      {"Ctrl+H", "替换"},
      {"Ctrl+O", "打开歌词文件"},
      {"Ctrl+S", "保存"},
      {"Esc", "退出预览"},
      {"F1", "键盘快捷键一览"},
  };
  // The reference stays valid after return because the list is a function-local static; its
  // entries keep the order written above.
  return keys;
}

}  // namespace zv
