/*
 * Parses and builds the "song|lyric" hand-over text, and decides from it, the editor's current
 * pair and host mode, whether to ask the import question; ShouldOfferImport relies on
 * ParseHandoverPayload for the parsing.
 */
#include "mainwnd/logic/host_handover.h"

#include "platform/codepage/codepage.h"

namespace zv {

std::optional<HandoverPair> ParseHandoverPayload(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  const std::size_t separator = FindAnsiChar(text, '|');
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  return HandoverPair{std::string(text.substr(0, separator)), std::string(text.substr(separator + 1))};
}

bool ShouldOfferImport(std::string_view bytes, const HostPairState& state) {
  const std::optional<HandoverPair> pair = ParseHandoverPayload(bytes);
  if (!pair) return false;
  // Outside host mode even the pair already open is offered again; in host mode it is suppressed
  // only when both song and lyric match byte for byte.
  return !(state.hostMode && pair->song == state.currentSong && pair->lyric == state.currentLyric);
}

std::string HandoverText(const std::string& song, const std::string& lyric) { return song + "|" + lyric; }

bool HandoverNeedsSending(const std::string& text) { return text.size() > 1; }

const char* ImportQuestion(bool editorHasText) {
  return editorHasText ? "是否保存当前编辑的歌词文件并导入Tunora中所播放的歌曲与歌词文件？"
                       : "是否导入Tunora中所播放的歌曲与歌词文件？";
}

}  // namespace zv
