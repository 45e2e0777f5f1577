#pragma once
// COcx_player: the editor's media-player control. It plays one song at a time on libmpv and
// offers the automation surface of a hosted media-player control: `URL`, `controls`,
// `settings`, `currentMedia`, `playState`, and the events `OpenStateChange` and
// `PlayStateChange`.
//
// Setting `URL` loads the file paused (the control does not start playing by itself);
// `OpenStateChange` reports kMediaOpen once it is open. A file that cannot be played raises no
// open event and leaves the control without media. `PlayStateChange` reports every change of
// `playState`: at once when a method call changes it, and after draining libmpv's events when
// the media opens or plays to its end (it then stops, back at position 0).
//
// libmpv's events are drained on the thread that owns the control (the user-interface
// thread): libmpv's wake-up callback only queues a call there.
#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/player/mpv_session.h"

namespace zv {

class COcx_player;

// The `controls` object: transport and position.
class IWMPControls {
 public:
  void play();   // from the current position; a song that stands at its end starts again from 0
  void pause();  // only while playing
  void stop();   // keeps the media loaded and returns to position 0
  // Seconds from the start; 0 without media. While playing it is read from libmpv's audio
  // clock at the moment of the call, except that a position just put is reported until
  // libmpv has moved there (at most kSeekSettle). While paused it is the position where
  // playback stopped or was last put: libmpv reports a paused seek short by its audio buffer.
  double currentPosition();
  void put_currentPosition(double seconds);

 private:
  friend class COcx_player;
  explicit IWMPControls(COcx_player& player) : player_(player) {}
  COcx_player& player_;
};

// The `settings` object: volume 0..100 (50 at creation), mute (off at creation) and rate (1.0).
class IWMPSettings {
 public:
  long volume();
  void put_volume(long volume);  // clamped to 0..100
  void put_mute(bool mute);
  // The playback rate: 1.0 normal, 0.5 half as fast. The pitch stays (libmpv's pitch correction),
  // and the position stays the song's own time at every rate.
  double rate();
  void put_rate(double rate);

 private:
  friend class COcx_player;
  explicit IWMPSettings(COcx_player& player) : player_(player) {}
  COcx_player& player_;
};

// The `currentMedia` object: the media loaded now.
class IWMPMedia {
 public:
  double duration();  // seconds; 0 without media

 private:
  friend class COcx_player;
  explicit IWMPMedia(COcx_player& player) : player_(player) {}
  COcx_player& player_;
};

class COcx_player : public QObject {
  Q_OBJECT

 public:
  // Values of `playState` and `PlayStateChange`.
  enum PlayState : long {
    kUndefined = 0,      // no media
    kStopped = 1,
    kPaused = 2,
    kPlaying = 3,
    kTransitioning = 9,  // a new `URL` is opening
  };
  // The value of `OpenStateChange` when the media has opened.
  static constexpr long kMediaOpen = 13;
  // libmpv moves to a put position a moment later; until its report of the move is drained,
  // and for no longer than this, the put position stands for the current one.
  static constexpr std::chrono::milliseconds kSeekSettle{100};

  explicit COcx_player(AudioOutput output = AudioOutput::kDefault, QObject* parent = nullptr);
  ~COcx_player() override;

  // False when libmpv could not start; the control then never opens anything.
  bool IsCreated() const { return session_.IsReady(); }

  void put_URL(const std::string& url);
  IWMPControls* controls() { return &controls_; }
  IWMPSettings* settings() { return &settings_; }
  IWMPMedia* currentMedia() { return &media_; }
  long playState() const { return playState_; }

 signals:
  void OpenStateChange(long newState);
  void PlayStateChange(long newState);

 private:
  friend class IWMPControls;
  friend class IWMPSettings;
  friend class IWMPMedia;

  static void OnWakeup(void* context);
  void DrainEvents();
  void OnEndOfFile();
  bool HasMedia() const;
  void SetPlayState(long state);
  void SeekTo(double seconds);
  void Pause();
  void Resume();
  void Rewind();

  MpvSession session_;
  IWMPControls controls_{*this};
  IWMPSettings settings_{*this};
  IWMPMedia media_{*this};
  long playState_ = kUndefined;
  std::int64_t urlEntry_ = -1;      // playlist entry of the last `URL`
  std::int64_t startedEntry_ = -1;  // entry whose loading libmpv reported last
  bool seekPending_ = false;        // a put position libmpv has not reached yet
  double seekTarget_ = 0.0;
  std::chrono::steady_clock::time_point seekTime_;
  std::optional<double> heldPosition_;  // the position while libmpv is paused
  std::atomic<bool> drainQueued_{false};
};

}  // namespace zv
