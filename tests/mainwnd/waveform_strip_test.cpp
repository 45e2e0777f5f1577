// The waveform strip on the real window, offscreen, driven by real mouse and wheel events: where
// it stands, what its menu item remembers, and what clicks, drags, double-clicks and the wheel do.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

#include "document/config.h"
#include "document/scripted_prompter.h"
#include "document/temp_folder.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/time_tag.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/transport.h"
#include "mainwnd/waveform_strip.h"
#include "mainwnd/window_test_support.h"
#include "platform/player/player_test_support.h"
#include "waveform/strip_settings.h"

namespace zv {
namespace {

// Marks at 50, 400 and 800 centiseconds; the tests below drag, double-click and retime these.
constexpr char kLyric[] = "[00:00.50]one\r\n[00:04.00]two\r\n[00:08.00]three\r\n";

// SetUp removes the config file, so whether the strip is shown is remembered only within one test,
// across the windows it opens.
class WaveformStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureWidgetApplication();
    std::filesystem::remove(ConfigPath());
  }

  std::unique_ptr<CMainWnd> OpenWindow(const std::string& song = "") {
    session_.hostMode = 0;
    session_.currentSong = song;
    // A lyric is written only when a song is given, so a window without a song also has no marks.
    session_.currentLyric = song.empty() ? "" : folder_.Write("gaps.lrc", kLyric);
    auto window = std::make_unique<CMainWnd>(session_, &prompter_, AudioOutput::kNull);
    window->show();
    QApplication::processEvents();
    return window;
  }

  // A window with the song with silences, paused, and its peaks decoded, the strip shown.
  std::unique_ptr<CMainWnd> OpenDecodedWindow() {
    auto window = OpenWindow(test::SongPath("gaps.mp3"));
    EXPECT_TRUE(test::WaitUntil([&] { return window->TransportControls().Flags().play; }));  // opened
    // Play then Pause leaves the song paused, and the seek to 0 makes the later position checks
    // start from the beginning.
    window->TransportControls().Play();
    window->TransportControls().Pause();
    window->Player().Seek(0.0);
    // Showing the strip starts decoding; the wait below lasts until peaks exist.
    window->OnCommand(ID_SHOW_WAVEFORM);
    CWaveformStrip& strip = *window->WaveformStrip();
    EXPECT_TRUE(test::WaitUntil([&] { return !strip.Decoding() && !strip.Peaks().Empty(); }));
    return window;
  }

  static void Mouse(QWidget* widget, QEvent::Type type, double x, Qt::MouseButtons buttons,
                    Qt::MouseButton button = Qt::LeftButton) {
    // Every event lands at y 50; the tests vary only x, which the strip maps to a time.
    const QPointF at(x, 50);
    // For a move the caller passes NoButton as the changed button while buttons still holds the
    // left one, as a real drag does.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // Running queued events after each step lets the strip finish handling one event before the
    // next arrives.
    QApplication::processEvents();
  }

  static void Wheel(QWidget* widget, double x, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(x, 50);
    // The angle delta is vertical only; in Qt, 120 is one notch, positive away from the user.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }

  // Truncates to a whole pixel, so a mark's x can fall up to a pixel left of its exact place.
  static int MarkX(const CWaveformStrip& strip, int timeCs) { return static_cast<int>(strip.View().XOfTime(timeCs)); }

  HostSession session_;
  test::ScriptedPrompter prompter_;
  test::TempFolder folder_;
};

// The controls whose places the layout tests compare before and after the strip is shown.
std::map<int, QRect> Geometries(const CMainWnd& window) {
  std::map<int, QRect> geometries;
  for (int id : {IDC_EDITOR, IDC_POSITION_SLIDER, IDC_TIME_DISPLAY, IDC_EDIT_ARTIST, IDC_UPLOAD, IDC_STATUS_LEFT})
    geometries[id] = window.Control(id)->geometry();
  return geometries;
}

// Builds a new menu on each call and finds the waveform item by the command id stored in its data;
// a missing item fails the test instead of crashing.
bool MenuItemChecked(const CMainWnd& window) {
  QMenu menu;
  window.FillContextMenu(menu);
  for (QAction* action : menu.actions())
    if (action->data().toInt() == ID_SHOW_WAVEFORM) return action->isChecked();
  ADD_FAILURE() << "no waveform item in the context menu";
  return false;
}

TEST_F(WaveformStripTest, ShownFromTheMenuUnderTheSliderTakingItsHeightFromTheEditorAndRemembered) {
  auto window = OpenWindow();
  const std::map<int, QRect> hidden = Geometries(*window);
  EXPECT_TRUE(window->WaveformStrip()->isHidden());
  EXPECT_FALSE(MenuItemChecked(*window));

  window->OnCommand(ID_SHOW_WAVEFORM);
  EXPECT_TRUE(MenuItemChecked(*window));
  const QRect strip = window->WaveformStrip()->geometry();
  const QRect editorBefore = hidden.at(IDC_EDITOR);
  // The strip takes the editor's old top-left corner and width, and kHeight rows.
  EXPECT_EQ(strip, QRect(editorBefore.left(), editorBefore.top(), editorBefore.width(), CWaveformStrip::kHeight));
  EXPECT_GT(strip.top(), window->Control(IDC_POSITION_SLIDER)->geometry().bottom());
  std::map<int, QRect> shown = Geometries(*window);
  // QRect::bottom is inclusive, hence the +1, then a 2-pixel gap: a strip from y 100 with kHeight
  // 60 ends at 159, and the editor starts at 162.
  EXPECT_EQ(shown[IDC_EDITOR].top(), strip.bottom() + 1 + 2);
  EXPECT_EQ(shown[IDC_EDITOR].bottom(), editorBefore.bottom());
  // Putting the editor's old rectangle back and comparing the whole map checks that no other
  // control moved.
  shown[IDC_EDITOR] = editorBefore;
  EXPECT_EQ(shown, hidden);  // nothing else moves

  // A new window opens with the strip as it was left; hiding it gives the window back as it was.
  auto again = OpenWindow();
  // The config file survives within the test, so the next window finds the strip shown.
  EXPECT_FALSE(again->WaveformStrip()->isHidden());
  again->OnCommand(ID_SHOW_WAVEFORM);
  EXPECT_EQ(Geometries(*again), hidden);
  // Toggling it off in the second window is remembered too, so a third opens with it hidden.
  EXPECT_TRUE(OpenWindow()->WaveformStrip()->isHidden());
}

TEST_F(WaveformStripTest, ShowsWhyASongCannotBeDrawn) {
  // The file is not audio, so decoding fails and the strip must say why.
  const std::string bogus = folder_.Write("bogus.mp3", "not a song");
  auto window = OpenWindow();
  ASSERT_TRUE(window->Document().SetSong(bogus));
  window->OnCommand(ID_SHOW_WAVEFORM);
  CWaveformStrip& strip = *window->WaveformStrip();
  ASSERT_TRUE(test::WaitUntil([&] { return !strip.Decoding(); }));
  EXPECT_TRUE(strip.Peaks().Empty());
  EXPECT_TRUE(strip.StatusText().startsWith(QStringLiteral("无法显示波形："))) << strip.StatusText().toStdString();
  // The reason must fit on one line of the strip.
  EXPECT_FALSE(strip.StatusText().contains('\n'));
}

TEST_F(WaveformStripTest, ShowsTwentySecondsAtFirstOrAShorterSongWholeOnceItsLengthIsKnown) {
  auto window = OpenWindow();
  window->OnCommand(ID_SHOW_WAVEFORM);
  CWaveformStrip& strip = *window->WaveformStrip();
  strip.Tick();  // no song, so no length yet
  EXPECT_EQ(strip.View().spanCs, CWaveformStrip::kFirstSpanCs);
  ASSERT_TRUE(window->Document().SetSong(test::SongPath("gaps.mp3")));
  ASSERT_TRUE(test::WaitUntil([&] { return !strip.Decoding() && !strip.Peaks().Empty(); }));
  // Once decoded, the span becomes the song's length, which is shorter than kFirstSpanCs.
  EXPECT_EQ(strip.View().spanCs, strip.Peaks().DurationCs());
}

TEST_F(WaveformStripTest, AClickSeeksToTheTimeUnderIt) {
  auto window = OpenDecodedWindow();
  CWaveformStrip* strip = window->WaveformStrip();
  // 600 centiseconds, so the click should seek to 6 seconds, within 0.2 s.
  const double x = strip->View().XOfTime(600);
  Mouse(strip, QEvent::MouseButtonPress, x, Qt::LeftButton);
  Mouse(strip, QEvent::MouseButtonRelease, x, Qt::NoButton);
  EXPECT_TRUE(test::WaitUntil([&] { return std::abs(window->Player().CurrentPosition() - 6.0) < 0.2; }))
      << window->Player().CurrentPosition();
}

TEST_F(WaveformStripTest, DraggingAMarkRetimesItsTagAsOneUndoStep) {
  auto window = OpenDecodedWindow();
  CWaveformStrip* strip = window->WaveformStrip();
  CSyntaxRichEditCtrl& editor = *window->Editor();
  const int from = MarkX(*strip, 400);
  const int to = from + 30;
  // The expected drop time for a 30-pixel move from the 400 mark, worked out from the same view
  // and song length the strip uses.
  const int dropped = DraggedTime(strip->View(), 400, to - from, strip->Peaks().DurationCs());
  Mouse(strip, QEvent::MouseButtonPress, from, Qt::LeftButton);
  // A short first move before the full one, as a real drag has.
  Mouse(strip, QEvent::MouseMove, from + 10, Qt::LeftButton, Qt::NoButton);
  Mouse(strip, QEvent::MouseMove, to, Qt::LeftButton, Qt::NoButton);
  Mouse(strip, QEvent::MouseButtonRelease, to, Qt::NoButton);
  // Dragging right must land later than 400.
  ASSERT_GT(dropped, 400);
  EXPECT_EQ(editor.GetLine(1), FormatCentisecondsTag(dropped) + "two");  // rewritten where it stood
  EXPECT_EQ(editor.GetLine(2), "[00:08.00]three");
  EXPECT_EQ(strip->Marks()[1].timeCs, dropped);
  EXPECT_NEAR(window->Player().CurrentPosition(), 0.0, 0.2);  // a drag does not seek

  // One Ctrl+Z restores both the tag text and the mark, so the drag was a single undo step.
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.GetLine(1), "[00:04.00]two");
  EXPECT_EQ(strip->Marks()[1].timeCs, 400);
}

// Counts the pictures a widget paints.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false only counts; the paint still reaches the strip.
    return false;
  }
};

TEST_F(WaveformStripTest, AnEditOfThePausedLyricIsDrawnAtOnce) {
  auto window = OpenDecodedWindow();
  CWaveformStrip* strip = window->WaveformStrip();
  CSyntaxRichEditCtrl& editor = *window->Editor();
  const long third = editor.LineIndex(2);
  editor.SetSel(third, third);
  // The caret is placed on the third line and its events run out before counting, so only paints
  // caused by the edit are counted.
  test::RunEventsFor(100);
  PaintCounter counter;
  strip->installEventFilter(&counter);
  editor.SetSel(third, third + 10);  // the tag of the caret line, retyped
  editor.ReplaceSelection("[00:02.00]", true);
  test::RunEventsFor(100);
  EXPECT_GT(counter.paints, 0);
  // The edited line is the third, yet Marks()[1] reads 200 rather than that line's old 800 or the
  // second line's 400, so marks follow time order, not line order.
  EXPECT_EQ(strip->Marks()[1].timeCs, 200);
}

TEST_F(WaveformStripTest, DoubleClickOnAMarkPutsTheCaretOnItsLine) {
  auto window = OpenDecodedWindow();
  CWaveformStrip* strip = window->WaveformStrip();
  const int x = MarkX(*strip, 800);
  // The 8-second mark has to be on the strip, or the double-click would miss it.
  ASSERT_LT(x, strip->width());
  Mouse(strip, QEvent::MouseButtonDblClick, x, Qt::LeftButton);
  EXPECT_EQ(window->Editor()->LineFromChar(-1), 2);
}

TEST_F(WaveformStripTest, CtrlWheelZoomsAboutThePlayingLineOrElseThePointerAndTheWheelScrolls) {
  auto window = OpenDecodedWindow();
  CWaveformStrip* strip = window->WaveformStrip();
  const int song = strip->Peaks().DurationCs();
  EXPECT_EQ(strip->View().spanCs, song);  // a 10-second song fits whole at first
  window->Player().Seek(7.0);
  ASSERT_TRUE(test::WaitUntil([&] {
    // Tick reads the player's position into the strip; the loop waits until it is within 2
    // centiseconds of 7 seconds.
    strip->Tick();
    return std::abs(strip->PositionCs() - 700) <= 2;
  }));
  const int playing = strip->PositionCs();
  const double playingX = strip->View().XOfTime(playing);
  // The pointer is at x 100, but the playing line is in view, so the zoom keeps that line fixed
  // instead.
  Wheel(strip, 100, 120, Qt::ControlModifier);
  Wheel(strip, 100, 120, Qt::ControlModifier);
  EXPECT_LT(strip->View().spanCs, song);
  EXPECT_NEAR(strip->View().XOfTime(playing), playingX, 1.0);  // the playing line stays where it was
  for (int i = 0; i < 10; ++i) Wheel(strip, 100, 120, Qt::ControlModifier);
  // Ten more notches in stop at kShortestSpanCs rather than shrinking further.
  EXPECT_EQ(strip->View().spanCs, kShortestSpanCs);

  // Scrolled back to the start, a tenth of the span a notch, the playing line is out of view:
  // the zoom keeps the time under the pointer instead.
  for (int i = 0; i < 20; ++i) Wheel(strip, 100, 120, Qt::NoModifier);
  EXPECT_EQ(strip->View().startCs, 0);
  for (int i = 0; i < 3; ++i) Wheel(strip, 100, -120, Qt::NoModifier);
  // Three notches moving 150 in all make a notch 50, a tenth of the span, so the shortest span is
  // 500 centiseconds here.
  EXPECT_EQ(strip->View().startCs, 150);
  strip->Tick();
  EXPECT_EQ(strip->View().startCs, 150);  // a paused song does not pull the view back
  // The view now runs from 150 to 650, so the playing line at 700 is out of view and the zoom must
  // hold the time under x 100 instead.
  const int under = strip->View().TimeOfX(100);
  Wheel(strip, 100, -120, Qt::ControlModifier);
  EXPECT_GT(strip->View().spanCs, kShortestSpanCs);
  EXPECT_NEAR(strip->View().TimeOfX(100), under, 2);
  for (int i = 0; i < 20; ++i) Wheel(strip, 100, -120, Qt::ControlModifier);
  // Zooming out stops once the whole song fits.
  EXPECT_EQ(strip->View().spanCs, song);
}

}  // namespace
}  // namespace zv
