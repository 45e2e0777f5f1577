#pragma once
// The hand-over of a song and its lyric from the host player (or from a second start of the
// editor): the bytes of the message, the rule that decides whether the running editor asks to
// import them, and the import question.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct HandoverPair {
  std::string song;
  std::string lyric;
};

// Reads the message bytes up to their first NUL (all of them when there is none). The first "|"
// (a whole character, never the trail byte of a double-byte one) separates the song from the
// lyric; everything after it, further "|" included, is the lyric. No "|", or an empty song: none.
std::optional<HandoverPair> ParseHandoverPayload(std::string_view bytes);

// What the editor works on now, as far as a hand-over cares.
struct HostPairState {
  bool hostMode = false;
  const std::string& currentSong;
  const std::string& currentLyric;
};

// True when the message should lead to the import question: it names a pair, and that pair is
// not the very one (compared exactly) already being edited in host mode.
bool ShouldOfferImport(std::string_view bytes, const HostPairState& state);

// The text a sender hands over: song, "|", lyric (the NUL that ends it is the sender's).
std::string HandoverText(const std::string& song, const std::string& lyric);
// A text of at most one character (a lone "|") is never sent: the hand-over counts as done.
bool HandoverNeedsSending(const std::string& text);

inline constexpr char kImportCaption[] = "导入提示";
// The import question, for an editor that holds text or none.
const char* ImportQuestion(bool editorHasText);

}  // namespace zv
