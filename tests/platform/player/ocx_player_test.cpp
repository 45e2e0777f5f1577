// COcx_player on libmpv with the untimed null output: real songs open, play to their end,
// pause, seek and stop; files that cannot be played leave the control without media.
#include "platform/player/ocx_player.h"

#include <gtest/gtest.h>

#include <QThread>

#include <chrono>
#include <memory>
#include <vector>

#include "document/temp_folder.h"
#include "platform/player/player_test_support.h"

namespace zv {
namespace {

using test::kSongSeconds;
using test::SongPath;
using test::WaitUntil;

// A WMA song's first decoded frame stands at 0.092 s (the decoder's delay of two frames).
constexpr double kFirstFrameSeconds = 0.1;

class OcxPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApplication();
    Create(AudioOutput::kNullUntimed);
  }

  void Create(AudioOutput output) {
    player = std::make_unique<COcx_player>(output);
    ASSERT_TRUE(player->IsCreated());
    QObject::connect(player.get(), &COcx_player::OpenStateChange, [this](long s) { openEvents.push_back(s); });
    QObject::connect(player.get(), &COcx_player::PlayStateChange, [this](long s) { playEvents.push_back(s); });
  }

  void Open(const std::string& path) {
    player->put_URL(path);
    ASSERT_TRUE(WaitUntil([&] { return !openEvents.empty(); })) << path;
  }

  // Waits until libmpv has settled on the position last put.
  double SettledPosition() {
    test::RunEventsFor(50);
    return player->controls()->currentPosition();
  }

  std::unique_ptr<COcx_player> player;
  std::vector<long> openEvents;
  std::vector<long> playEvents;
};

TEST_F(OcxPlayerTest, OpensWithoutPlayingAndPlaysToTheEndThenStandsStoppedAtZero) {
  for (const char* song : {"tone.mp3", "tone.wma"}) {
    SCOPED_TRACE(song);
    openEvents.clear();
    playEvents.clear();
    Open(SongPath(song));
    EXPECT_EQ(openEvents, std::vector<long>{COcx_player::kMediaOpen});
    EXPECT_EQ(player->playState(), COcx_player::kStopped);
    EXPECT_NEAR(player->currentMedia()->duration(), kSongSeconds, 0.1);
    EXPECT_NEAR(player->controls()->currentPosition(), 0.0, kFirstFrameSeconds);

    player->controls()->play();
    EXPECT_EQ(player->playState(), COcx_player::kPlaying);
    ASSERT_TRUE(WaitUntil([&] { return player->playState() == COcx_player::kStopped; }));
    EXPECT_EQ(playEvents, (std::vector<long>{COcx_player::kTransitioning, COcx_player::kStopped,
                                             COcx_player::kPlaying, COcx_player::kStopped}));
    EXPECT_NEAR(SettledPosition(), 0.0, kFirstFrameSeconds);
    EXPECT_NEAR(player->currentMedia()->duration(), kSongSeconds, 0.1) << "the media stays loaded";
  }
}

TEST_F(OcxPlayerTest, PositionPutIsReportedAtOnceAndStopReturnsToZero) {
  Open(SongPath("tone.mp3"));
  player->controls()->put_currentPosition(3.0);
  EXPECT_EQ(player->controls()->currentPosition(), 3.0);
  EXPECT_NEAR(SettledPosition(), 3.0, 0.03);

  player->controls()->play();
  player->controls()->pause();
  EXPECT_EQ(player->playState(), COcx_player::kPaused);
  const double paused = SettledPosition();
  EXPECT_GT(paused, 2.99);
  EXPECT_EQ(SettledPosition(), paused) << "a paused song does not move";

  player->controls()->stop();
  EXPECT_EQ(player->playState(), COcx_player::kStopped);
  EXPECT_EQ(player->controls()->currentPosition(), 0.0);
  EXPECT_NEAR(SettledPosition(), 0.0, 0.03);
  player->controls()->pause();
  EXPECT_EQ(player->playState(), COcx_player::kStopped) << "pause applies only while playing";
  EXPECT_NEAR(player->currentMedia()->duration(), kSongSeconds, 0.1);
}

// A tag is taken where the user put the song, to the hundredth: while paused the position put
// is read back at once and after libmpv has settled (which, after playing, reports it short by
// its audio buffer), playing goes on from exactly there, and a seek while playing goes on
// from its target. The output runs in real time, as a sound card does.
TEST_F(OcxPlayerTest, SeeksLandExactlyWhilePausedAndWhilePlaying) {
  using Clock = std::chrono::steady_clock;
  const auto elapsedSince = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  Create(AudioOutput::kNull);
  for (const char* song : {"tone.mp3", "tone.wma"}) {
    SCOPED_TRACE(song);
    openEvents.clear();
    Open(SongPath(song));
    player->controls()->play();
    test::RunEventsFor(300);
    player->controls()->pause();
    player->controls()->put_currentPosition(100.0);
    EXPECT_EQ(player->controls()->currentPosition(), player->currentMedia()->duration()) << "past the end";
    for (double target : {1.23, 6.0, 7.5}) {
      SCOPED_TRACE(target);
      player->controls()->put_currentPosition(target);
      EXPECT_NEAR(player->controls()->currentPosition(), target, 0.01) << "at once";
      test::RunEventsFor(200);
      EXPECT_NEAR(player->controls()->currentPosition(), target, 0.01) << "settled";
    }
    player->controls()->play();
    EXPECT_NEAR(player->controls()->currentPosition(), 7.5, 0.01) << "playing resumes at the seek";

    // Sound resumes a few milliseconds after a seek while playing, and then follows the clock.
    const Clock::time_point seekTime = Clock::now();
    player->controls()->put_currentPosition(2.0);
    test::RunEventsFor(150);
    const double resumed = player->controls()->currentPosition();
    const Clock::time_point resumeTime = Clock::now();
    EXPECT_GE(resumed, 2.0);
    EXPECT_LE(resumed, 2.0 + elapsedSince(seekTime));
    test::RunEventsFor(200);
    EXPECT_NEAR(player->controls()->currentPosition() - resumed, elapsedSince(resumeTime), 0.02);
    player->controls()->stop();
  }
}

// The song reaches its end, and the user pauses before that end is drained: playing again
// must start from 0 rather than stand at the end with a clock that never moves.
TEST_F(OcxPlayerTest, PlayingAfterAnUndrainedEndStartsAgainFromZero) {
  Open(SongPath("tone.mp3"));
  player->controls()->play();
  QThread::msleep(300);  // the untimed output reaches the end; nothing is drained
  player->controls()->pause();
  test::RunEventsFor(50);
  EXPECT_EQ(player->playState(), COcx_player::kPaused);

  player->controls()->play();
  EXPECT_EQ(player->playState(), COcx_player::kPlaying);
  EXPECT_LT(player->controls()->currentPosition(), 0.1);
}

TEST_F(OcxPlayerTest, FilesThatCannotBePlayedLeaveNoMedia) {
  const test::TempFolder folder;
  const std::string garbage = folder.Write("not_a_song.mp3", "this is no song at all\n");

  for (const std::string& path : {garbage, folder.Path("missing.mp3"), std::string()}) {
    SCOPED_TRACE(path);
    player->put_URL(path);
    ASSERT_TRUE(WaitUntil([&] { return player->playState() == COcx_player::kUndefined; }));
    test::RunEventsFor(50);
    EXPECT_TRUE(openEvents.empty());
    player->controls()->play();
    player->controls()->put_currentPosition(2.0);
    EXPECT_EQ(player->playState(), COcx_player::kUndefined);
    EXPECT_EQ(player->controls()->currentPosition(), 0.0);
    EXPECT_EQ(player->currentMedia()->duration(), 0.0);
  }
  Open(SongPath("tone.wma"));
  EXPECT_EQ(player->playState(), COcx_player::kStopped);
}

TEST_F(OcxPlayerTest, OnlyTheLastUrlOpens) {
  player->put_URL(SongPath("tone.mp3"));
  player->put_URL(SongPath("missing.mp3"));
  ASSERT_TRUE(WaitUntil([&] { return player->playState() == COcx_player::kUndefined; }));
  test::RunEventsFor(100);
  EXPECT_TRUE(openEvents.empty());

  player->put_URL(SongPath("missing.mp3"));
  Open(SongPath("tone.wma"));
  test::RunEventsFor(100);
  EXPECT_EQ(openEvents, std::vector<long>{COcx_player::kMediaOpen});
  EXPECT_EQ(player->playState(), COcx_player::kStopped);
}

TEST_F(OcxPlayerTest, VolumeStartsAt50AndStaysWithin0To100) {
  EXPECT_EQ(player->settings()->volume(), 50);
  for (auto [put, expected] : {std::pair{30L, 30L}, {150L, 100L}, {-5L, 0L}, {100L, 100L}}) {
    player->settings()->put_volume(put);
    EXPECT_EQ(player->settings()->volume(), expected) << put;
  }
}

TEST_F(OcxPlayerTest, DestroyedWhilePlayingWithEventsPending) {
  Open(SongPath("tone.mp3"));
  player->controls()->play();
  QThread::msleep(20);  // events pile up undrained
  player.reset();
  test::RunEventsFor(50);
}

}  // namespace
}  // namespace zv
