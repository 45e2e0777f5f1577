/*
 * Owns the transport controls, created as children of the window, and passes the user's actions on
 * to the player wrapper. Player notifications come in through OnPlayerState, OnDuration and
 * OnPosition, which update the enable flags, the slider range and position, the time display and
 * the position label; slider movements come back through OnSliderMoved. ShowTime remembers the
 * shown second, so a speed change can redraw the display without a new position. SetUp fills in
 * the start values after construction.
 */
#include "mainwnd/transport.h"

#include <QString>
#include <QStyle>

#include "mainwnd/logic/control_ids.h"
#include "mainwnd/player/player_wrapper.h"
#include "platform/file/app_dir.h"
#include "ui/slider_wnd.h"

namespace zv {
namespace {

// The slider reports to its parent, the main window.
CSliderWnd* MakeSlider(QWidget* parent, int id) {
  auto* slider = new CSliderWnd;
  // An empty rectangle: the slider gets no size or place here.
  slider->Create(QRect(), parent, id);
  const std::string res = ApplicationDirectory() + "res/";
  slider->SetBitmaps(res + "EqHorzsliderbk.bmp", res + "EqHorzsliderbkcontrol.bmp", res + "EqHorzSliderbtn.bmp",
                     res + "EqHorzSliderbtn.bmp", res + "EqHorzSliderbtn.bmp", res + "EqHorzsliderbk.bmp");
  return slider;
}

QPushButton* MakeSoundButton(QWidget* parent, QStyle::StandardPixmap icon) {
  auto* button = new QPushButton(parent);
  // The icon comes from the window's style, so it follows the platform theme.
  button->setIcon(parent->style()->standardIcon(icon));
  button->setFlat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

Transport::Transport(QWidget* parent, PlayerWrapper& player)
    : player_(player),
      timeDisplay_(new QLabel(parent)),
      positionLabel_(new QLabel(parent)),
      positionSlider_(MakeSlider(parent, IDC_POSITION_SLIDER)),
      volumeSlider_(MakeSlider(parent, IDC_VOLUME_SLIDER)),
      soundOn_(MakeSoundButton(parent, QStyle::SP_MediaVolume)),
      soundOff_(MakeSoundButton(parent, QStyle::SP_MediaVolumeMuted)) {
  // Exactly one of the two sound buttons shows at a time; sound starts on, so the off button is
  // hidden.
  soundOff_->hide();
  QObject::connect(soundOn_, &QPushButton::clicked, [this] { Mute(); });
  QObject::connect(soundOff_, &QPushButton::clicked, [this] { Unmute(); });
}

Transport::~Transport() = default;

void Transport::SetUp() {
  ShowTime(0);
  volumeSlider_->SetRangeMax(100);
  // The slider starts at the player's current volume, cut to a whole number.
  volumeSlider_->SetPos(static_cast<int>(player_.Volume()));
  positionLabel_->setText(QString::fromStdString(FormatPositionLabel(TagTime{})));
}

void Transport::Play() { player_.Play(); }
void Transport::Pause() { player_.Pause(); }

void Transport::TogglePlay() {
  // flags_.play comes from the last state code; play disabled means the player is already playing,
  // so the key pauses.
  if (flags_.play)
    Play();
  else
    Pause();
}

void Transport::Stop() { player_.Stop(); }
void Transport::FastReverse() { player_.FastReverse(); }
void Transport::FastForward() { player_.FastForward(); }

void Transport::Mute() {
  muted_ = true;
  soundOn_->hide();
  soundOff_->show();
  player_.SetMute(true);
}

void Transport::Unmute() {
  muted_ = false;
  soundOn_->show();
  soundOff_->hide();
  player_.SetMute(false);
}

void Transport::OnPlayerState(int code) {
  // The flags are replaced whole on each state code.
  flags_ = TransportFlagsForState(code);
  if (StateResetsPositionSlider(code)) positionSlider_->SetPos(0);
}

void Transport::OnDuration(int seconds) {
  duration_ = seconds;
  // The slider counts whole seconds, the unit OnPosition sets and Seek receives.
  positionSlider_->SetRangeMax(seconds);
  // A new song's length restarts the display at 0.
  ShowTime(0);
}

TagTime Transport::OnPosition(double seconds) {
  const TagTime time = SplitPosition(seconds);
  // Whole seconds for the slider and display: 1 minute 23 seconds gives 83.
  const int whole = time.minutes * 60 + time.seconds;
  positionSlider_->SetPos(whole);  // the slider ignores it while the user drags
  ShowTime(whole);
  positionLabel_->setText(QString::fromStdString(FormatPositionLabel(time)));
  return time;
}

bool Transport::OnSliderMoved(const void* slider, bool dragging) {
  if (slider == positionSlider_) {
    // While dragging nothing seeks; the release seeks once to the slider's whole second.
    if (!dragging) player_.Seek(positionSlider_->GetPos());
    // True tells the caller the slider was handled here.
    return true;
  }
  if (slider == volumeSlider_) {
    player_.SetVolume(volumeSlider_->GetPos());
    return true;
  }
  return false;
}

void Transport::SetSpeed(double speed) {
  speed_ = speed;
  player_.SetRate(speed);
  // Redraws the display at the same second so the new speed shows at once, before the next
  // position tick.
  ShowTime(shownPosition_);
}

void Transport::ShowTime(int positionSeconds) {
  // Kept so SetSpeed can redraw the same position.
  shownPosition_ = positionSeconds;
  timeDisplay_->setText(QString::fromStdString(FormatTimeDisplay(positionSeconds, duration_, speed_)));
}

}  // namespace zv
