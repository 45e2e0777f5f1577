/*
 * Puts preset text into a LyricBuffer by moving the selection to the head or to the tail and
 * replacing it, adding whatever line break is needed. InsertStoredPreset first reads the text and
 * its position from the configuration.
 */
#include "document/preset/preset_insertion.h"

#include "document/config.h"

namespace zv {

namespace {

bool EndsWithLineBreak(const std::string& text) {
  return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

}  // namespace

bool InsertPresetText(LyricBuffer& buffer, std::string text, int position) {
  if (text.empty()) return false;
  if (position != 0) {
    if (!EndsWithLineBreak(text)) text += "\r\n";
    buffer.SetSel(0, 0);
  } else {
    // Only a non-empty last line needs a break, so that the preset starts a line of its own.
    if (!buffer.GetLine(buffer.GetLineCount() - 1).empty()) text.insert(0, "\r\n");
    long end = buffer.GetTextLength();
    buffer.SetSel(end, end);
  }
  buffer.ReplaceSelection(text, true);
  return true;
}

bool InsertStoredPreset(LyricBuffer& buffer, const std::string& configPath) {
  std::string text;
  int position = 0;
  LoadInsertInfo(configPath, text, position);
  return InsertPresetText(buffer, std::move(text), position);
}

}  // namespace zv
