#pragma once
// The player wrapper: stands between the media-player control and the rest of the editor. It
// turns the control's events into WM_PLAYER_STATE messages for the notify target, polls the
// playing position every 100 ms (WM_PLAYER_INFO code 9 while playing or paused), and offers
// the transport, seeking, volume and mute to the commands.
//
// Every message is sent (a synchronous call of the target's handler); the state code is
// recorded before it is sent. Everything runs on the user-interface thread.
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <string>

#include "document/song_player.h"
#include "platform/messages/messages.h"
#include "platform/player/ocx_player.h"

namespace zv {

class PlayerWrapper : public SongPlayer {
 public:
  // WM_PLAYER_STATE codes (wParam).
  enum StateCode : int {
    kStateConstructed = 0,  // recorded only
    kStateBound = 1,
    kStateOpening = 2,
    kStatePlaying = 3,
    kStatePaused = 4,
    kStateStopped = 5,  // stop requested, media opened, or the song ended without repeat
  };
  // WM_PLAYER_INFO codes (wParam).
  enum InfoCode : int {
    kInfoDuration = 8,  // lParam: the duration in whole seconds
    kInfoPosition = 9,  // lParam: points to a double of seconds, valid during the call
  };
  static constexpr int kPollIntervalMs = 100;
  static constexpr double kSkipSeconds = 5.0;

  PlayerWrapper();
  ~PlayerWrapper() override;
  PlayerWrapper(const PlayerWrapper&) = delete;
  PlayerWrapper& operator=(const PlayerWrapper&) = delete;

  // Stores the notify target, the control and the repeat switch; false when the control is
  // null. Otherwise takes the control's `controls` and `settings`, subscribes to its two
  // events (so nobody else forwards them), starts the position poll and sends state 1.
  bool Bind(MessageTarget* notify, COcx_player* control, int repeat);

  // Sends state 2 and sets the control's URL; the control's open event later brings the
  // duration (code 8) and state 5. False when no control is bound; a file that cannot be
  // played still counts as opened.
  bool OpenSong(const std::string& path) override;

  void Play();         // play, then state 3
  void Pause();        // pause, then state 4
  void Stop();         // state 5 first, then stop: the control's stopped event finds no song playing
  void FastReverse();  // 5 seconds back, not below 0
  void FastForward();  // 5 seconds on; at or past the end: stop and the end-of-song step
  void Seek(double seconds);

  // Read from the control at the moment of the call; 0 when no control is bound.
  double CurrentPosition() override;
  double Duration() const { return duration_; }
  long Volume();
  void SetVolume(long volume);  // also re-applies the mute switch
  void SetMute(bool mute);
  // The playback rate (1.0 normal), pitch kept; 1.0 when no control is bound.
  double Rate() override;
  void SetRate(double rate);

  // The control's events (Bind subscribes to them).
  void OnOpenStateChange(long newState);
  void OnPlayStateChange(long newState);

  int State() const { return state_; }

 private:
  void SendState(int code);
  void EndOfSong();
  void PollPosition();
  void Unsubscribe();

  QPointer<COcx_player> control_;
  IWMPControls* controls_ = nullptr;
  IWMPSettings* settings_ = nullptr;
  IWMPMedia* currentMedia_ = nullptr;
  double duration_ = 0.0;
  MessageTarget* notify_ = nullptr;
  int repeat_ = 0;
  int state_ = kStateConstructed;
  bool muted_ = false;
  QTimer pollTimer_;
  QMetaObject::Connection openStateConnection_;
  QMetaObject::Connection playStateConnection_;
};

}  // namespace zv
