#include "platform/player/ocx_player.h"

#include <mpv/client.h>

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {
const char kEndOfFile[] = "eof-reached";
}  // namespace

COcx_player::COcx_player(AudioOutput output, QObject* parent) : QObject(parent), session_(output) {
  session_.ObserveFlag(kEndOfFile);
  session_.SetWakeupCallback(&COcx_player::OnWakeup, this);
}

COcx_player::~COcx_player() {
  // No wake-up may reach this object once its destruction has begun; a drain already queued
  // for it is discarded with it.
  session_.SetWakeupCallback(nullptr, nullptr);
}

void COcx_player::OnWakeup(void* context) {
  auto* self = static_cast<COcx_player*>(context);
  if (self->drainQueued_.exchange(true)) return;
  QMetaObject::invokeMethod(self, [self] { self->DrainEvents(); }, Qt::QueuedConnection);
}

void COcx_player::DrainEvents() {
  drainQueued_ = false;
  for (;;) {
    const mpv_event* event = session_.NextEvent();
    switch (event->event_id) {
      case MPV_EVENT_NONE:
        return;
      case MPV_EVENT_START_FILE:
        startedEntry_ = static_cast<const mpv_event_start_file*>(event->data)->playlist_entry_id;
        break;
      case MPV_EVENT_FILE_LOADED:
        if (startedEntry_ == urlEntry_ && playState_ == kTransitioning) {
          SetPlayState(kStopped);
          emit OpenStateChange(kMediaOpen);
        }
        break;
      case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event->data);
        if (end->playlist_entry_id == urlEntry_ && end->reason == MPV_END_FILE_REASON_ERROR) {
          urlEntry_ = -1;
          seekPending_ = false;
          SetPlayState(kUndefined);
        }
        break;
      }
      case MPV_EVENT_SEEK:
      case MPV_EVENT_PLAYBACK_RESTART:
        seekPending_ = false;
        break;
      case MPV_EVENT_PROPERTY_CHANGE:  // the one observed property: kEndOfFile
        OnEndOfFile();
        break;
      default:
        break;
    }
  }
}

// The end of the file as libmpv reports it, checked again now: the song may have been moved
// since the report was queued.
void COcx_player::OnEndOfFile() {
  bool atEnd = false;
  if (playState_ != kPlaying || !session_.GetFlag(kEndOfFile, atEnd) || !atEnd) return;
  Rewind();
  SetPlayState(kStopped);
}

bool COcx_player::HasMedia() const {
  return playState_ == kStopped || playState_ == kPaused || playState_ == kPlaying;
}

void COcx_player::SetPlayState(long state) {
  if (state == playState_) return;
  playState_ = state;
  emit PlayStateChange(state);
}

void COcx_player::SeekTo(double seconds) {
  if (!session_.SeekTo(seconds)) return;
  seekPending_ = true;
  seekTarget_ = seconds;
  seekTime_ = std::chrono::steady_clock::now();
  if (heldPosition_) heldPosition_ = seconds;
}

// A paused song stays where it is, so its position is taken once, before libmpv pauses.
void COcx_player::Pause() {
  if (!heldPosition_) heldPosition_ = controls_.currentPosition();
  session_.SetFlag("pause", true);
}

void COcx_player::Resume() {
  heldPosition_.reset();
  session_.SetFlag("pause", false);
}

void COcx_player::Rewind() {
  Pause();
  SeekTo(0.0);
}

void COcx_player::put_URL(const std::string& url) {
  seekPending_ = false;
  heldPosition_ = 0.0;  // a song opens paused at its start
  session_.SetFlag("pause", true);
  urlEntry_ = session_.LoadFile(url);
  SetPlayState(urlEntry_ < 0 ? kUndefined : kTransitioning);
}

void IWMPControls::play() {
  if (!player_.HasMedia()) return;
  bool atEnd = false;
  if (player_.session_.GetFlag(kEndOfFile, atEnd) && atEnd) player_.SeekTo(0.0);
  player_.Resume();
  player_.SetPlayState(COcx_player::kPlaying);
}

void IWMPControls::pause() {
  if (player_.playState_ != COcx_player::kPlaying) return;
  player_.Pause();
  player_.SetPlayState(COcx_player::kPaused);
}

void IWMPControls::stop() {
  if (!player_.HasMedia()) return;
  player_.Rewind();
  player_.SetPlayState(COcx_player::kStopped);
}

double IWMPControls::currentPosition() {
  if (!player_.HasMedia()) return 0.0;
  if (player_.heldPosition_) return *player_.heldPosition_;
  if (player_.seekPending_ && std::chrono::steady_clock::now() - player_.seekTime_ < COcx_player::kSeekSettle) {
    return player_.seekTarget_;
  }
  // "audio-pts" is worked out from the audio output's clock at the moment of the call;
  // "time-pos" only moves when the playback loop runs (in steps of about 40 ms), so it stands
  // in only where there is no audio position, as during a seek.
  double seconds = 0.0;
  MpvSession& session = player_.session_;
  if (!session.GetDouble("audio-pts", seconds) && !session.GetDouble("time-pos", seconds)) return 0.0;
  return std::max(seconds, 0.0);
}

void IWMPControls::put_currentPosition(double seconds) {
  if (!player_.HasMedia() || !std::isfinite(seconds)) return;
  // libmpv stops a seek past the end at the end, where a paused song is then reported.
  double duration = 0.0;
  if (player_.session_.GetDouble("duration", duration)) seconds = std::min(seconds, duration);
  player_.SeekTo(std::max(seconds, 0.0));
}

long IWMPSettings::volume() {
  double volume = 0.0;
  return player_.session_.GetDouble("volume", volume) ? std::lround(volume) : 0;
}

void IWMPSettings::put_volume(long volume) {
  player_.session_.SetDouble("volume", static_cast<double>(std::clamp(volume, 0L, 100L)));
}

void IWMPSettings::put_mute(bool mute) { player_.session_.SetFlag("mute", mute); }

double IWMPSettings::rate() {
  double rate = 1.0;
  return player_.session_.GetDouble("speed", rate) ? rate : 1.0;
}

void IWMPSettings::put_rate(double rate) {
  if (std::isfinite(rate) && rate > 0.0) player_.session_.SetDouble("speed", rate);
}

double IWMPMedia::duration() {
  double seconds = 0.0;
  return player_.HasMedia() && player_.session_.GetDouble("duration", seconds) ? seconds : 0.0;
}

}  // namespace zv
