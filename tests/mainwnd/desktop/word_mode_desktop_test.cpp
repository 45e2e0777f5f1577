// Word mode on a real X server: the editor runs as its own process in host mode, plays the test
// song, and gets real key events, among them an F9 held down that the server repeats as a held
// key repeats. The lyric it saves on closing holds one tag per key action and, for a held F9,
// the word's end at least the hold after its start.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "document/temp_folder.h"
#include "lyric/time_tag.h"
#include "mainwnd/desktop/desktop_editor.h"
#include "mainwnd/desktop/x_session.h"
#include "platform/player/player_test_support.h"

namespace zv::test {
namespace {

// The seconds of a tag [mm:ss.xx] or <mm:ss.xx>.
double TagSeconds(const std::string& tag) {
  return TimeTagToCentiseconds(tag, tag[0] == '<' ? kWordTagBrackets : kLineTagBrackets) / 100.0;
}

TEST(WordModeDesktopTest, HeldF9StampsStartAndEndOnceWhileTheServerRepeatsIt) {
  XSession session(false);
  if (!session.Failure().empty()) GTEST_SKIP() << session.Failure();
  DesktopEditor editor(session);
  // 我爱 / ab, in GBK.
  const std::string lyric = editor.Folder().Write("words.lrc", "[ti:Tone]\r\n\xCE\xD2\xB0\xAE\r\nab\r\n");
  const std::string window = editor.Launch({SongPath("tone.mp3"), lyric});
  ASSERT_FALSE(window.empty());
  const ScreenRect r = session.Geometry(window);
  session.Click(r.x + 200, r.y + 150);  // into the editor
  session.XDoTool("key --clearmodifiers ctrl+Home ctrl+w ctrl+p sleep 0.5");
  // Held past the server's repeat delay (660 ms by default), so that the key repeats.
  session.XDoTool("keydown F9 sleep 1 keyup F9 sleep 0.2");  // 我, held
  session.XDoTool("key F9 sleep 0.2 key F9 sleep 0.2");       // 爱, then the line's end
  session.XDoTool("keydown F9 sleep 1 keyup F9 sleep 0.2");  // ab, held: the line is done
  editor.Close();  // in host mode the lyric is saved on the way out

  const std::string saved = ReadFile(lyric);
  const std::string line = "(\\[\\d\\d:\\d\\d\\.\\d\\d\\])";
  const std::string word = "(<\\d\\d:\\d\\d\\.\\d\\d>)";
  const std::regex expected("\\[ti:Tone\\]\r\n" + line + word + "\xCE\xD2" + word + word + "\xB0\xAE" + word +
                            "\r\n" + line + word + "ab" + word + "\r\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(saved, match, expected)) << saved;
  for (std::size_t i = 2; i < match.size(); ++i)
    EXPECT_LE(TagSeconds(match[i - 1]), TagSeconds(match[i])) << "tags " << i - 1 << " and " << i;
  // The held words' ends come the hold after their starts.
  for (const auto& [start, end] : {std::pair{2, 3}, std::pair{7, 8}}) {
    const double held = TagSeconds(match[end]) - TagSeconds(match[start]);
    EXPECT_GE(held, 0.8) << saved;
    EXPECT_LE(held, 3.0) << saved;
  }
}

}  // namespace
}  // namespace zv::test
