// The editor's main job from end to end: started by the host player with a song and its lyric,
// the song plays, the timing keys are pressed at chosen moments, the window is closed, and the
// lyric file on disk carries the header and the tags at the playing positions of the keys. Line
// by line with F9, and in word mode: Ctrl+W turns it on, F9 stamps word after word and the
// line's end, a held F9 stamps a word's start and end while its auto-repeat stamps nothing, and
// each key action undoes as one step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>
#include <regex>
#include <vector>

#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "lyric/time_tag.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/timing_commands.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
#include "mainwnd/window_test_support.h"
#include "mainwnd/word_mode.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

// The playing positions just before the key went down and just after its tag was written.
struct KeyMoment {
  double before;
  double after;
};

// The seconds of a tag [mm:ss.xx] or <mm:ss.xx>.
double TagSeconds(const std::string& tag) {
  return TimeTagToCentiseconds(tag, tag[0] == '<' ? kWordTagBrackets : kLineTagBrackets) / 100.0;
}

// A tag truncates the position to hundredths, so it lies within a hundredth below the span.
void ExpectTagWithin(const std::string& tag, KeyMoment moment) {
  EXPECT_GE(TagSeconds(tag), moment.before - 0.0101) << tag;
  EXPECT_LE(TagSeconds(tag), moment.after + 0.0001) << tag;
  EXPECT_LT(moment.after - moment.before, 0.5) << "the key took unusually long";
}

class TaggingEndToEnd : public ::testing::Test {
 protected:
  // Starts the window as the host player does, with the test song and a lyric of `bytes`, shows
  // it and waits until the song is open.
  CMainWnd& Open(const std::string& bytes) {
    test::EnsureWidgetApplication();
    lyric_ = folder_.Write("tone.lrc", bytes);
    session_.currentSong = test::SongPath("tone.mp3");
    session_.currentLyric = lyric_;
    window_ = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window_->show();
    EXPECT_TRUE(test::WaitUntil([&] { return window_->TransportControls().Flags().play; }));
    return *window_;
  }

  // Plays the song with Ctrl+P.
  void Play() {
    QTest::keyClick(window_->Editor(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(test::WaitUntil([&] { return window_->TransportControls().Flags().pause; }));
  }

  void WaitForPosition(double seconds) {
    EXPECT_TRUE(test::WaitUntil([&] { return window_->Player().CurrentPosition() >= seconds; }, 8000));
  }

  // Sends a key event of F9 to the editor, with the time stamp of now (or the one given), and
  // lets the window handle it.
  KeyMoment SendF9(QEvent::Type type, bool autoRepeat = false, unsigned long timestamp = 0) {
    KeyMoment moment;
    moment.before = window_->Player().CurrentPosition();
    QKeyEvent key(type, Qt::Key_F9, Qt::NoModifier, QString(), autoRepeat);
    key.setTimestamp(timestamp != 0 ? timestamp : ++lastTimestamp_);
    QApplication::sendEvent(window_->Editor(), &key);
    QApplication::processEvents();
    moment.after = window_->Player().CurrentPosition();
    return moment;
  }

  // A short F9 once the song has played `seconds`.
  void TapAt(double seconds) {
    WaitForPosition(seconds);
    moments_.push_back(SendF9(QEvent::KeyPress));
    SendF9(QEvent::KeyRelease);
    texts_.push_back(window_->Editor()->toPlainText());
  }

  // F9 held from `seconds` for 0.4 s, repeating as a held key does: a release and a press of
  // one time stamp, which Qt marks as a repeat only when it reads them together.
  void HoldAt(double seconds) {
    WaitForPosition(seconds);
    moments_.push_back(SendF9(QEvent::KeyPress));
    const QString pressed = window_->Editor()->toPlainText();
    for (const auto& [after, marked] : {std::pair{0.15, true}, std::pair{0.3, false}}) {
      WaitForPosition(seconds + after);
      const unsigned long timestamp = ++lastTimestamp_;
      SendF9(QEvent::KeyRelease, marked, timestamp);
      SendF9(QEvent::KeyPress, marked, timestamp);
    }
    WaitForPosition(seconds + 0.4);
    moments_.push_back(SendF9(QEvent::KeyRelease));
    // The release counts once no repeat has followed it.
    EXPECT_TRUE(test::WaitUntil([&] { return window_->Editor()->toPlainText() != pressed; }));
    texts_.push_back(window_->Editor()->toPlainText());
  }

  // Closes the window, which saves the lyric; the file's bytes.
  std::string CloseAndRead() {
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(prompter_.messages.empty());
    return test::ReadFile(lyric_);
  }

  test::TempFolder folder_;
  std::string lyric_;
  HostSession session_;
  test::ScriptedPrompter prompter_;
  std::unique_ptr<CMainWnd> window_;
  std::vector<KeyMoment> moments_;  // one per key event that stamped, in order
  std::vector<QString> texts_;      // the text before the keys and after each key action
  unsigned long lastTimestamp_ = 0;
};

TEST_F(TaggingEndToEnd, TwoF9PressesWhilePlayingAreSavedOnClose) {
  Open("[ti:Tone]\r\n[ar:Sine]\r\nfirst line\r\nsecond line\r\nthird line\r\n");
  Play();
  TapAt(1.0);
  TapAt(2.2);

  const std::string saved = CloseAndRead();
  std::smatch match;
  const std::regex expected(
      "\\[ti:Tone\\]\r\n\\[ar:Sine\\]\r\n(\\[\\d\\d:\\d\\d\\.\\d\\d\\])first line\r\n"
      "(\\[\\d\\d:\\d\\d\\.\\d\\d\\])second line\r\nthird line\r\n");
  ASSERT_TRUE(std::regex_match(saved, match, expected)) << saved;
  ExpectTagWithin(match[1], moments_[0]);
  ExpectTagWithin(match[2], moments_[1]);
}

// Whether the context menu shows word mode checked.
bool WordModeChecked(const CMainWnd& window) {
  QMenu menu;
  window.FillContextMenu(menu);
  for (const QAction* action : menu.actions())
    if (action->text().startsWith(QStringLiteral("逐字标记"))) return action->isChecked();
  ADD_FAILURE() << "no word mode item in the context menu";
  return false;
}

TEST_F(TaggingEndToEnd, WordByWordWithRealKeysWhileTheSongPlays) {
  // 我爱你 / ab cd, in GBK.
  CMainWnd& window = Open("[ti:Tone]\r\n[ar:Sine]\r\n\xCE\xD2\xB0\xAE\xC4\xE3\r\nab cd\r\n");
  window.Document().SetReactionMs(0);
  CSyntaxRichEditCtrl& editor = *window.Editor();
  const QLabel& status = *window.findChild<QLabel*>(CWordMode::kObjectName);
  EXPECT_FALSE(WordModeChecked(window));
  EXPECT_FALSE(status.isVisible());
  QTest::keyClick(&editor, Qt::Key_W, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(WordModeChecked(window));
  EXPECT_TRUE(status.isVisible());
  EXPECT_EQ(status.text(), QStringLiteral("逐字"));

  editor.SetSel(0, 0);
  texts_.push_back(editor.toPlainText());
  Play();
  TapAt(0.6);   // 我, with the line tag
  TapAt(1.0);   // 爱
  HoldAt(1.4);  // 你 and its end: the line is done
  TapAt(2.4);   // ab
  TapAt(2.8);   // cd
  TapAt(3.2);   // the end of the line
  ASSERT_EQ(moments_.size(), 7u);

  // Each key action is one step back, and forward again.
  for (std::size_t i = texts_.size() - 1; i > 0; --i) {
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), texts_[i - 1]) << "undo of key action " << i;
  }
  for (std::size_t i = 1; i < texts_.size(); ++i) QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(editor.toPlainText(), texts_.back());

  QTest::keyClick(&editor, Qt::Key_W, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(WordModeChecked(window));
  EXPECT_FALSE(status.isVisible());

  const std::string saved = CloseAndRead();
  const std::string line = "(\\[\\d\\d:\\d\\d\\.\\d\\d\\])";
  const std::string word = "(<\\d\\d:\\d\\d\\.\\d\\d>)";
  const std::regex expected("\\[ti:Tone\\]\r\n\\[ar:Sine\\]\r\n" +
                            line + word + "\xCE\xD2" + word + "\xB0\xAE" + word + "\xC4\xE3" + word + "\r\n" +
                            line + word + "ab " + word + "cd" + word + "\r\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(saved, match, expected)) << saved;
  // The key event that wrote each tag; a line tag is its first word's.
  const std::size_t stampOfTag[] = {0, 0, 1, 2, 3, 4, 4, 5, 6};
  for (std::size_t i = 0; i < std::size(stampOfTag); ++i) ExpectTagWithin(match[i + 1], moments_[stampOfTag[i]]);
}

// F10 and F11 in word mode, turned on from the context menu's command: the word at the caret is
// re-stamped, the next one's tag taken out, one undo step each.
TEST_F(TaggingEndToEnd, WordModeReStampsAndRemovesWithF10AndF11) {
  CMainWnd& window = Open("[00:01.00]<00:01.00>ab <00:02.00>cd\r\n");
  window.OnCommand(ID_WORD_MODE);
  CSyntaxRichEditCtrl& editor = *window.Editor();
  editor.SetSel(0, 0);
  const QString start = editor.toPlainText();
  QTest::keyClick(&editor, Qt::Key_F10);
  QApplication::processEvents();
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("[00:01.00]<00:00.00>ab <00:02.00>cd\n"));
  QTest::keyClick(&editor, Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("[00:01.00]<00:00.00>ab cd\n"));
  QTest::keyClick(&editor, Qt::Key_F11);  // after the last word, which has no end tag
  QApplication::processEvents();
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("[00:01.00]<00:00.00>ab cd\n"));
  editor.Undo();
  editor.Undo();
  EXPECT_EQ(editor.toPlainText(), start);
}

}  // namespace
}  // namespace zv
