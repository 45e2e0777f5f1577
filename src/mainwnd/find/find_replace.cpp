#include "mainwnd/find/find_replace.h"

#include "mainwnd/find/find_options.h"
#include "mainwnd/find/text_search.h"
#include "platform/codepage/codepage.h"

namespace zv {

namespace {

// The whole text as positions count it: lines joined by one '\n' each.
std::u16string BufferText(const LyricBuffer& buffer) {
  std::u16string text;
  int lines = buffer.GetLineCount();
  for (int line = 0; line < lines; ++line) {
    if (line) text += u'\n';
    text += AnsiToUtf16(buffer.GetLine(line));
  }
  return text;
}

// What `inserted` becomes in the text: "\r\n" is one line break, as the buffer takes it in.
std::u16string AsInserted(const std::u16string& inserted) {
  std::u16string text;
  for (std::size_t i = 0; i < inserted.size(); ++i) {
    if (inserted[i] == u'\r' && i + 1 < inserted.size() && inserted[i + 1] == u'\n') continue;
    text += inserted[i];
  }
  return text;
}

CharRange SearchRange(const LyricBuffer& buffer, unsigned options) {
  long start = 0, end = 0;
  buffer.GetSel(start, end);
  return options & FR_DOWN ? CharRange{end, -1} : CharRange{0, start};
}

void SelectMatch(LyricBuffer& buffer, const CharRange& match) {
  buffer.SetExSel(match);
  buffer.ScrollCaret();
}

}  // namespace

CharRange SearchFromSelection(const LyricBuffer& buffer, const SearchRequest& request) {
  return FindInText(BufferText(buffer), SearchRange(buffer, request.options), request.findText,
                    request.options);
}

bool FindNext(LyricBuffer& buffer, const SearchRequest& request) {
  CharRange match = SearchFromSelection(buffer, request);
  if (match.cpMin < 0) return false;
  SelectMatch(buffer, match);
  return true;
}

bool Replace(LyricBuffer& buffer, const SearchRequest& request) {
  CharRange target = buffer.GetExSel();
  std::u16string selected = AsInserted(AnsiToUtf16(buffer.GetSelText()));
  if (request.findText.empty() || !TextMatches(selected, request.findText, request.options)) {
    target = SearchFromSelection(buffer, request);
    if (target.cpMin < 0) return false;
    SelectMatch(buffer, target);
  }
  buffer.ReplaceSelection(Utf16ToAnsi(request.replaceText), true);
  // Down, the caret is already after the inserted text; up, it goes before it, so the inserted
  // text is never searched again.
  if (!(request.options & FR_DOWN)) buffer.SetSel(target.cpMin, target.cpMin);
  return FindNext(buffer, request);
}

int ReplaceAll(LyricBuffer& buffer, const SearchRequest& request) {
  const std::string replacement = Utf16ToAnsi(request.replaceText);
  const std::u16string inserted = AsInserted(request.replaceText);
  std::u16string text = BufferText(buffer);  // kept in step with the buffer's edits
  buffer.HideSelection(true);
  buffer.SetSel(0, 0);
  int count = 0;
  for (long from = 0;;) {
    CharRange match = FindInText(text, CharRange{from, -1}, request.findText, request.options | FR_DOWN);
    if (match.cpMin < 0) break;
    buffer.SetExSel(match);
    buffer.ReplaceSelection(replacement, false);
    text.replace(match.cpMin, match.cpMax - match.cpMin, inserted);
    from = match.cpMin + static_cast<long>(inserted.size());
    ++count;
  }
  buffer.SetSel(0, 0);
  buffer.HideSelection(false);
  return count;
}

}  // namespace zv
