#pragma once
// The transport: play, pause, stop, fast reverse and fast forward on the player wrapper, the
// position and volume sliders, the sound on/off buttons, and the read-outs that follow the
// song (time display 1005, position label 1031, position slider).
#include <QLabel>
#include <QPushButton>

#include "mainwnd/logic/transport_display.h"

class CSliderWnd;

namespace zv {

class PlayerWrapper;

class Transport {
 public:
  // Creates the controls as children of `parent`, to which the sliders report.
  Transport(QWidget* parent, PlayerWrapper& player);
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // The start values: time display for 0 and 0, position label [00:00.00], volume from the player.
  void SetUp();

  const TransportFlags& Flags() const { return flags_; }
  bool Muted() const { return muted_; }

  void Play();
  void Pause();
  // F5: pause while playing (the play command is disabled), else play.
  void TogglePlay();
  void Stop();
  void FastReverse();
  void FastForward();
  void Mute();
  void Unmute();
  // The playback speed (pitch kept), which the time display shows when it is not 1.0.
  void SetSpeed(double speed);
  double Speed() const { return speed_; }

  // WM_PLAYER_STATE: the enable flags follow the state code; state 5 also puts the position
  // slider back to 0.
  void OnPlayerState(int code);
  // WM_PLAYER_INFO 8: a new song's length.
  void OnDuration(int seconds);
  // WM_PLAYER_INFO 9: a position tick; returns the position as the label shows it.
  TagTime OnPosition(double seconds);
  // WM_SLIDER_MOVED: the position slider seeks at release only; the volume slider sets the
  // volume at every change. False when `slider` is neither.
  bool OnSliderMoved(const void* slider, bool dragging);

  QLabel* TimeDisplay() const { return timeDisplay_; }
  QLabel* PositionLabel() const { return positionLabel_; }
  CSliderWnd* PositionSlider() const { return positionSlider_; }
  CSliderWnd* VolumeSlider() const { return volumeSlider_; }
  QPushButton* SoundOnButton() const { return soundOn_; }
  QPushButton* SoundOffButton() const { return soundOff_; }

 private:
  void ShowTime(int positionSeconds);

  PlayerWrapper& player_;
  TransportFlags flags_;
  int duration_ = 0;
  int shownPosition_ = 0;
  double speed_ = 1.0;
  bool muted_ = false;
  QLabel* timeDisplay_;
  QLabel* positionLabel_;
  CSliderWnd* positionSlider_;
  CSliderWnd* volumeSlider_;
  QPushButton* soundOn_;
  QPushButton* soundOff_;
};

}  // namespace zv
