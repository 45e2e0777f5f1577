// The player wrapper driving a real COcx_player (libmpv, null output) with generated songs:
// the state codes and ticks that reach the notify target, the transport's edge cases, and
// songs that cannot be played.
#include "mainwnd/player/player_wrapper.h"

#include <gtest/gtest.h>

#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "document/temp_folder.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

using test::kSongSeconds;
using test::SongPath;
using test::WaitUntil;

// One notification the wrapper sent, in arrival order.
struct Received {
  unsigned message;
  WPARAM wParam;
  LPARAM lParam;
  double position;  // what lParam pointed to, for a position tick
};

// Keeps every message the wrapper sends and can run onMessage while a message is being handled, so
// a test can inspect the control's state at that exact moment.
class Recorder : public MessageTarget {
 public:
  LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
    Received received{message, wParam, lParam, 0.0};
    if (message == WM_PLAYER_INFO && wParam == PlayerWrapper::kInfoPosition) {
      // Only the pointer arrives, so the double is copied during the call.
      received.position = *reinterpret_cast<const double*>(lParam);
    }
    messages.push_back(received);
    if (onMessage) onMessage(received);
    return 0;
  }

  // The state codes, in the order they were sent.
  std::vector<WPARAM> States() const {
    std::vector<WPARAM> states;
    for (const Received& r : messages) {
      if (r.message == WM_PLAYER_STATE) states.push_back(r.wParam);
    }
    return states;
  }
  // The positions carried by position ticks, in order.
  std::vector<double> Ticks() const {
    std::vector<double> ticks;
    for (const Received& r : messages) {
      if (r.message == WM_PLAYER_INFO && r.wParam == PlayerWrapper::kInfoPosition) ticks.push_back(r.position);
    }
    return ticks;
  }

  std::vector<Received> messages;
  std::function<void(const Received&)> onMessage;
};

class PlayerWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApplication();
    // The untimed null output runs a song quickly without a sound device. Some tests replace this
    // control before binding.
    control = std::make_unique<COcx_player>(AudioOutput::kNullUntimed);
    QObject::connect(control.get(), &COcx_player::PlayStateChange, [this](long state) {
      // Counts the control's own stops, separately from what the wrapper reports; this shows
      // restarts that the wrapper keeps quiet about.
      if (state == COcx_player::kStopped) ++controlStops;
    });
  }

  // Binds with the given repeat switch and opens the MP3 song up to state 5.
  void BindAndOpen(int repeat, const std::string& song = "tone.mp3") {
    // A repeat value of 1 restarts a song that ends, and 0 lets it stop.
    ASSERT_TRUE(wrapper.Bind(&recorder, control.get(), repeat));
    ASSERT_TRUE(wrapper.OpenSong(SongPath(song)));
    ASSERT_TRUE(WaitUntil([&] { return wrapper.State() == PlayerWrapper::kStateStopped; }));
    // Clearing after the open leaves only what the test itself causes.
    recorder.messages.clear();
    controlStops = 0;
  }

  void PlayUntilTicking() {
    wrapper.Play();
    ASSERT_TRUE(WaitUntil([&] { return !recorder.Ticks().empty(); }));
  }

  // Members are destroyed in reverse order, so the wrapper goes before the recorder and the
  // control.
  std::unique_ptr<COcx_player> control;
  Recorder recorder;
  PlayerWrapper wrapper;
  int controlStops = 0;
};

TEST_F(PlayerWrapperTest, WithoutAControlNothingHappens) {
  // With no control, Bind fails and every later call does nothing: no messages, position 0, volume
  // 0, and the state stays constructed.
  EXPECT_FALSE(wrapper.Bind(&recorder, nullptr, 1));
  EXPECT_FALSE(wrapper.OpenSong(SongPath("tone.mp3")));
  wrapper.Play();
  wrapper.FastForward();
  wrapper.SetVolume(10);
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
  EXPECT_EQ(wrapper.Volume(), 0);
  test::RunEventsFor(150);
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(wrapper.State(), PlayerWrapper::kStateConstructed);
}

TEST_F(PlayerWrapperTest, OpeningSendsOpeningThenDurationThenStoppedOnceEvenWhenBoundAgain) {
  for (const char* song : {"tone.mp3", "tone.wma"}) {
    SCOPED_TRACE(song);
    recorder.messages.clear();
    ASSERT_TRUE(wrapper.Bind(&recorder, control.get(), 1));
    ASSERT_TRUE(wrapper.OpenSong(SongPath(song)));
    // The first two state codes arrive during OpenSong itself. The duration and stopped messages
    // come later, for four messages in all.
    EXPECT_EQ(recorder.States(), (std::vector<WPARAM>{1, 2}));
    ASSERT_TRUE(WaitUntil([&] { return wrapper.State() == PlayerWrapper::kStateStopped; }));
    ASSERT_EQ(recorder.messages.size(), 4u);
    EXPECT_EQ(recorder.messages[2].message, WM_PLAYER_INFO);
    EXPECT_EQ(recorder.messages[2].wParam, WPARAM{PlayerWrapper::kInfoDuration});
    // A song of about 8.x seconds reports 8.
    EXPECT_EQ(recorder.messages[2].lParam, LPARAM{8}) << "the duration truncated to whole seconds";
    EXPECT_EQ(recorder.messages[3].message, WM_PLAYER_STATE);
    EXPECT_NEAR(wrapper.Duration(), kSongSeconds, 0.1);
    EXPECT_EQ(control->playState(), COcx_player::kStopped) << "the song waits for the user";
    // The next iteration binds again and opens over this playing song, and it must still produce
    // exactly four messages.
    wrapper.Play();  // the next song opens over a playing one
  }
}

TEST_F(PlayerWrapperTest, NoTicksBeforePlayingAndAfterStop) {
  BindAndOpen(1);
  test::RunEventsFor(250);
  EXPECT_TRUE(recorder.Ticks().empty());

  PlayUntilTicking();
  wrapper.Stop();
  recorder.messages.clear();
  test::RunEventsFor(250);
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(PlayerWrapperTest, PausedSongKeepsTickingWithoutMoving) {
  BindAndOpen(1);
  PlayUntilTicking();
  // While paused, ticks keep coming at an unchanged position equal to CurrentPosition.
  wrapper.Pause();
  EXPECT_EQ(recorder.States().back(), WPARAM{PlayerWrapper::kStatePaused});
  recorder.messages.clear();
  ASSERT_TRUE(WaitUntil([&] { return recorder.Ticks().size() >= 2; }));
  const std::vector<double> ticks = recorder.Ticks();
  EXPECT_EQ(ticks[0], ticks[1]);
  EXPECT_EQ(ticks[1], wrapper.CurrentPosition());
}

// The control reports its stop at once; the wrapper must have recorded state 5 by then, or it
// would take the stop for the end of the song and start it again.
TEST_F(PlayerWrapperTest, StopSendsStoppedBeforeTheControlStopsAndTheSongStaysStopped) {
  BindAndOpen(1);
  PlayUntilTicking();
  long controlStateAtStopped = -1;
  recorder.onMessage = [&](const Received& r) {
    // Records the control's state at the moment the wrapper announces stopped.
    if (r.message == WM_PLAYER_STATE && r.wParam == PlayerWrapper::kStateStopped) controlStateAtStopped = control->playState();
  };
  recorder.messages.clear();
  controlStops = 0;
  wrapper.Stop();
  EXPECT_EQ(controlStateAtStopped, COcx_player::kPlaying);
  EXPECT_EQ(controlStops, 1);
  test::RunEventsFor(200);
  // Only the one stopped state is sent, and no restart follows in the next 200 ms.
  EXPECT_EQ(recorder.States(), std::vector<WPARAM>{PlayerWrapper::kStateStopped});
  EXPECT_EQ(control->playState(), COcx_player::kStopped);
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
}

TEST_F(PlayerWrapperTest, SongThatPlaysToItsEndRestartsAndStaysPlaying) {
  BindAndOpen(1);
  wrapper.Play();
  // Two or more control stops mean the song ended and was restarted, yet the wrapper sent only the
  // playing state.
  ASSERT_TRUE(WaitUntil([&] { return controlStops >= 2; })) << "the untimed output ends the song quickly";
  EXPECT_EQ(recorder.States(), std::vector<WPARAM>{PlayerWrapper::kStatePlaying});
  EXPECT_EQ(wrapper.State(), PlayerWrapper::kStatePlaying);
  EXPECT_EQ(control->playState(), COcx_player::kPlaying);
  wrapper.Stop();
}

TEST_F(PlayerWrapperTest, SongThatPlaysToItsEndWithoutRepeatStops) {
  BindAndOpen(0);
  wrapper.Play();
  ASSERT_TRUE(WaitUntil([&] { return wrapper.State() == PlayerWrapper::kStateStopped; }));
  // Without repeat, the song's end produces a stopped state and the position returns to 0.
  EXPECT_EQ(recorder.States(), (std::vector<WPARAM>{PlayerWrapper::kStatePlaying, PlayerWrapper::kStateStopped}));
  EXPECT_EQ(control->playState(), COcx_player::kStopped);
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
}

TEST_F(PlayerWrapperTest, FastReverseAndForwardMoveFiveSeconds) {
  BindAndOpen(1);
  struct Case {
    double from;
    bool forward;
    double expected;
  };
  // Each case is a jump of five seconds, clamped at 0. For example, 7.0 reverse gives 2.0, 3.0
  // reverse gives 0.0 and 3.4 forward gives 8.4.
  for (const Case& c : {Case{3.0, false, 0.0}, Case{7.0, false, 2.0}, Case{0.0, false, 0.0}, Case{1.0, true, 6.0},
                        Case{3.4, true, 8.4}}) {
    SCOPED_TRACE(testing::Message() << c.from << (c.forward ? " forward" : " reverse"));
    wrapper.Seek(c.from);
    c.forward ? wrapper.FastForward() : wrapper.FastReverse();
    // The new position is exact at once and still holds after events run. Seeking sends no state
    // messages.
    EXPECT_DOUBLE_EQ(wrapper.CurrentPosition(), c.expected);
    test::RunEventsFor(30);
    EXPECT_NEAR(wrapper.CurrentPosition(), c.expected, 0.03);
  }
  EXPECT_TRUE(recorder.States().empty());
}

TEST_F(PlayerWrapperTest, FastForwardNearTheEndRestartsWithRepeat) {
  BindAndOpen(1);
  wrapper.Play();
  // Four seconds from the end, a jump of five goes past the end. With repeat this restarts at 0
  // and keeps playing, sending no new state.
  wrapper.Seek(kSongSeconds - 4.0);
  wrapper.FastForward();
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
  EXPECT_EQ(control->playState(), COcx_player::kPlaying);
  EXPECT_EQ(recorder.States(), std::vector<WPARAM>{PlayerWrapper::kStatePlaying});
  wrapper.Stop();
}

TEST_F(PlayerWrapperTest, FastForwardNearTheEndStopsWithoutRepeat) {
  BindAndOpen(0);
  wrapper.Play();
  wrapper.Seek(kSongSeconds - 1.0);
  // Without repeat, going past the end stops the song and resets the position to 0.
  wrapper.FastForward();
  EXPECT_EQ(wrapper.State(), PlayerWrapper::kStateStopped);
  EXPECT_EQ(recorder.States().back(), WPARAM{PlayerWrapper::kStateStopped});
  EXPECT_EQ(control->playState(), COcx_player::kStopped);
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
}

TEST_F(PlayerWrapperTest, VolumeIsTheControlsWithin0To100) {
  BindAndOpen(1);
  EXPECT_EQ(wrapper.Volume(), 50);
  wrapper.SetVolume(20);
  EXPECT_EQ(wrapper.Volume(), 20);
  // Values above 100 are clamped to 100.
  wrapper.SetVolume(101);
  EXPECT_EQ(wrapper.Volume(), 100);
}

TEST_F(PlayerWrapperTest, UnplayableAndMissingSongsCountAsOpenedAndChangeNothingElse) {
  const test::TempFolder folder;
  // Ten bytes that are not audio, checked together with a path that does not exist.
  const std::string garbage = folder.Write("garbage.wma", "0123456789");
  ASSERT_TRUE(wrapper.Bind(&recorder, control.get(), 1));

  for (const std::string& path : {garbage, folder.Path("missing.mp3")}) {
    SCOPED_TRACE(path);
    recorder.messages.clear();
    // Both count as opened. Afterwards the wrapper sends exactly two states, and Play and
    // FastForward produce no ticks and no movement.
    EXPECT_TRUE(wrapper.OpenSong(path));
    ASSERT_TRUE(WaitUntil([&] { return control->playState() == COcx_player::kUndefined; }));
    wrapper.Play();
    wrapper.FastForward();
    test::RunEventsFor(150);
    EXPECT_EQ(recorder.States(), (std::vector<WPARAM>{2, 3}));
    EXPECT_TRUE(recorder.Ticks().empty());
    EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
  }
  recorder.messages.clear();
  // A good song still opens normally after the failures.
  ASSERT_TRUE(wrapper.OpenSong(SongPath("tone.mp3")));
  EXPECT_TRUE(WaitUntil([&] { return wrapper.State() == PlayerWrapper::kStateStopped; }));
}

// What a time tag is made from: the position libmpv has at the moment of the request, while
// no poll has run (the event loop stands still).
TEST_F(PlayerWrapperTest, CurrentPositionIsReadAtTheMomentOfTheRequest) {
  // The timed output makes the position follow the wall clock. The control must be replaced before
  // BindAndOpen binds to it.
  control = std::make_unique<COcx_player>(AudioOutput::kNull);
  BindAndOpen(1);
  wrapper.Play();
  QThread::msleep(300);  // the audio output starts
  const auto start = std::chrono::steady_clock::now();
  const double first = wrapper.CurrentPosition();
  QThread::msleep(200);
  const double second = wrapper.CurrentPosition();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(first, 0.0);
  // Two reads 200 ms apart differ by the elapsed time, and no tick arrives because the event loop
  // never runs.
  EXPECT_NEAR(second - first, elapsed, 0.1);
  EXPECT_TRUE(recorder.Ticks().empty());
  wrapper.Stop();
}

TEST_F(PlayerWrapperTest, EitherSideMayGoFirst) {
  BindAndOpen(1);
  wrapper.Play();
  // With the control destroyed first, Stop must not touch it and the position reads 0.
  control.reset();
  wrapper.Stop();
  EXPECT_EQ(wrapper.CurrentPosition(), 0.0);
  test::RunEventsFor(150);

  auto other = std::make_unique<COcx_player>(AudioOutput::kNullUntimed);
  {
    PlayerWrapper shortLived;
    // The wrapper is destroyed before the event for its open is processed.
    shortLived.Bind(&recorder, other.get(), 1);
    shortLived.OpenSong(SongPath("tone.mp3"));
  }
  test::RunEventsFor(150);  // the open event finds no wrapper
}

}  // namespace
}  // namespace zv
