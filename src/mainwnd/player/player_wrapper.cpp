/*
 * Drives a media-player control for the editor. Bind subscribes to the control's open and
 * play-state events and starts a 100 ms position poll. The transport calls act on the control's
 * controls and settings objects. Each state change is recorded in state_ and sent to the notify
 * target. The transport calls and the readers check for a bound control first, and without one
 * they do nothing or give a neutral value.
 */
#include "mainwnd/player/player_wrapper.h"

#include <algorithm>

namespace zv {

PlayerWrapper::PlayerWrapper() {
  pollTimer_.setInterval(kPollIntervalMs);
  // Once Bind starts it, the poll keeps running; PollPosition itself skips the times when no song
  // is playing or paused.
  QObject::connect(&pollTimer_, &QTimer::timeout, [this] { PollPosition(); });
}

PlayerWrapper::~PlayerWrapper() { Unsubscribe(); }

void PlayerWrapper::Unsubscribe() {
  QObject::disconnect(openStateConnection_);
  QObject::disconnect(playStateConnection_);
}

bool PlayerWrapper::Bind(MessageTarget* notify, COcx_player* control, int repeat) {
  // Rebinding drops the old subscriptions first; a null control still replaces notify_ and repeat_
  // and clears control_, so the later calls do nothing.
  Unsubscribe();
  notify_ = notify;
  control_ = control;
  repeat_ = repeat;
  if (!control) return false;
  controls_ = control->controls();
  settings_ = control->settings();
  openStateConnection_ = QObject::connect(control, &COcx_player::OpenStateChange,
                                          [this](long newState) { OnOpenStateChange(newState); });
  playStateConnection_ = QObject::connect(control, &COcx_player::PlayStateChange,
                                          [this](long newState) { OnPlayStateChange(newState); });
  pollTimer_.start();
  SendState(kStateBound);
  return true;
}

bool PlayerWrapper::OpenSong(const std::string& path) {
  if (!control_) return false;
  SendState(kStateOpening);
  control_->put_URL(path);
  // Read right after the URL is set; OnOpenStateChange later asks it for the duration.
  currentMedia_ = control_->currentMedia();
  return true;
}

void PlayerWrapper::Play() {
  if (!control_) return;
  controls_->play();
  SendState(kStatePlaying);
}

void PlayerWrapper::Pause() {
  if (!control_) return;
  controls_->pause();
  SendState(kStatePaused);
}

void PlayerWrapper::Stop() {
  if (!control_) return;
  SendState(kStateStopped);
  controls_->stop();
}

void PlayerWrapper::FastReverse() {
  if (!control_) return;
  // Example: at 3.2 s a reverse seeks to 0, not to −1.8.
  controls_->put_currentPosition(std::max(CurrentPosition() - kSkipSeconds, 0.0));
}

void PlayerWrapper::FastForward() {
  if (!control_) return;
  const double target = CurrentPosition() + kSkipSeconds;
  // Example: at 178 s of a 180 s song the target is 183, so the song stops and ends; before any
  // song has opened duration_ is 0, so every fast forward lands here.
  if (target >= duration_) {
    controls_->stop();
    EndOfSong();
  } else {
    controls_->put_currentPosition(target);
  }
}

void PlayerWrapper::Seek(double seconds) {
  if (control_) controls_->put_currentPosition(seconds);
}

double PlayerWrapper::CurrentPosition() { return control_ ? controls_->currentPosition() : 0.0; }

long PlayerWrapper::Volume() { return control_ ? settings_->volume() : 0; }

void PlayerWrapper::SetVolume(long volume) {
  if (!control_) return;
  settings_->put_volume(volume);
  // The stored mute switch is written after the volume, so the control's mute matches muted_ after
  // each volume change.
  settings_->put_mute(muted_);
}

void PlayerWrapper::SetMute(bool mute) {
  // Kept even without a control, so the next SetVolume applies it.
  muted_ = mute;
  if (control_) settings_->put_mute(mute);
}

double PlayerWrapper::Rate() { return control_ ? settings_->rate() : 1.0; }

void PlayerWrapper::SetRate(double rate) {
  if (control_) settings_->put_rate(rate);
}

void PlayerWrapper::OnOpenStateChange(long newState) {
  if (newState != COcx_player::kMediaOpen || !control_) return;
  controls_->stop();  // the media opens without playing: the user starts it
  duration_ = currentMedia_ ? currentMedia_->duration() : 0.0;
  // The cast drops the fraction: a duration of 183.7 s is sent as 183.
  SendMessage(notify_, WM_PLAYER_INFO, kInfoDuration, static_cast<LPARAM>(duration_));
  SendState(kStateStopped);
}

void PlayerWrapper::OnPlayStateChange(long newState) {
  // Stopped while the wrapper still has it playing: nobody asked to stop, so the song ended.
  if (newState == COcx_player::kStopped && state_ == kStatePlaying) EndOfSong();
}

// Without repeat the song stays stopped; with repeat it starts again from 0 and the state code
// stays as it is (3 after a song that played to its end).
void PlayerWrapper::EndOfSong() {
  if (!repeat_) {
    SendState(kStateStopped);
    return;
  }
  // Playback starts before the seek back to 0.
  controls_->play();
  controls_->put_currentPosition(0.0);
}

void PlayerWrapper::PollPosition() {
  if (!control_) return;
  // The control's own play state decides here, not state_.
  const long playState = control_->playState();
  if (playState != COcx_player::kPlaying && playState != COcx_player::kPaused) return;
  double position = controls_->currentPosition();
  // The position is a local, so the pointer in lParam is valid only during this synchronous send.
  SendMessage(notify_, WM_PLAYER_INFO, kInfoPosition, reinterpret_cast<LPARAM>(&position));
}

void PlayerWrapper::SendState(int code) {
  // Recorded before sending, so a handler that calls State() already sees the new code.
  state_ = code;
  SendMessage(notify_, WM_PLAYER_STATE, static_cast<WPARAM>(code), 0);
}

}  // namespace zv
