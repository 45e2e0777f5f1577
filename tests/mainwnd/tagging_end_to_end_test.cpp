// The editor's main job from end to end: started by the host player with a song and its lyric,
// the song plays, F9 is pressed at two moments, the window is closed, and the lyric file on
// disk carries the header and two tags at the playing positions of the key presses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <regex>

#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
#include "document/scripted_prompter.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

// The playing positions just before the key went down and just after its tag was written.
struct KeyMoment {
  double before;
  double after;
};

// Presses F9 in the editor once the song has played `seconds`.
KeyMoment TagAt(CMainWnd& window, PlayerWrapper& player, double seconds) {
  EXPECT_TRUE(test::WaitUntil([&] { return player.CurrentPosition() >= seconds; }, 8000));
  KeyMoment moment;
  moment.before = player.CurrentPosition();
  QTest::keyClick(window.Editor(), Qt::Key_F9);
  QApplication::processEvents();
  moment.after = player.CurrentPosition();
  return moment;
}

double TagSeconds(const std::string& tag) {
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
  std::sscanf(tag.c_str(), "[%d:%d.%d]", &minutes, &seconds, &hundredths);
  return minutes * 60 + seconds + hundredths / 100.0;
}

// A tag truncates the position to hundredths, so it lies within a hundredth below the span.
void ExpectTagWithin(const std::string& tag, KeyMoment moment) {
  EXPECT_GE(TagSeconds(tag), moment.before - 0.0101) << tag;
  EXPECT_LE(TagSeconds(tag), moment.after + 0.0001) << tag;
  EXPECT_LT(moment.after - moment.before, 0.5) << "the key took unusually long";
}

TEST(TaggingEndToEnd, TwoF9PressesWhilePlayingAreSavedOnClose) {
  test::EnsureWidgetApplication();
  test::TempFolder folder;
  const std::string lyric = folder.Write("tone.lrc", "[ti:Tone]\r\n[ar:Sine]\r\nfirst line\r\nsecond line\r\nthird line\r\n");
  HostSession session;
  session.currentSong = test::SongPath("tone.mp3");
  session.currentLyric = lyric;
  test::ScriptedPrompter prompter;
  CMainWnd window(session, &prompter, AudioOutput::kNull);
  window.show();
  ASSERT_TRUE(test::WaitUntil([&] { return window.TransportControls().Flags().play; }));

  QTest::keyClick(window.Editor(), Qt::Key_P, Qt::ControlModifier);  // Ctrl+P plays
  ASSERT_TRUE(test::WaitUntil([&] { return window.TransportControls().Flags().pause; }));
  PlayerWrapper& player = window.Player();
  const KeyMoment first = TagAt(window, player, 1.0);
  const KeyMoment second = TagAt(window, player, 2.2);
  window.close();
  ASSERT_FALSE(window.isVisible());

  const std::string saved = test::ReadFile(lyric);
  std::smatch match;
  const std::regex expected(
      "\\[ti:Tone\\]\r\n\\[ar:Sine\\]\r\n(\\[\\d\\d:\\d\\d\\.\\d\\d\\])first line\r\n"
      "(\\[\\d\\d:\\d\\d\\.\\d\\d\\])second line\r\nthird line\r\n");
  ASSERT_TRUE(std::regex_match(saved, match, expected)) << saved;
  ExpectTagWithin(match[1], first);
  ExpectTagWithin(match[2], second);
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace zv
