#include "services/midi_sequencer.h"

#include "platform/file/atomic_file.h"

namespace zv {

namespace {

// The General MIDI sound fonts that Debian installs, the small one first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// Audio back-ends tried in turn; without a sound device none starts and the synthesiser stays
// silent, which is all a cue needs.
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};

bool IsStandardMidiFile(const std::vector<char>& bytes) {
  return bytes.size() >= 14 && std::string(bytes.data(), 4) == "MThd";
}

}  // namespace

MidiSequencer& MidiSequencer::Instance() {
  static MidiSequencer sequencer;
  return sequencer;
}

MidiSequencer::MidiSequencer() {
  // FluidSynth reports a missing sound server on stderr; the cue is silent then, as it should be.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
}

MidiSequencer::~MidiSequencer() {
  DeletePlayer();
  if (driver_) delete_fluid_audio_driver(driver_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool MidiSequencer::EnsureSynthesiser() {
  if (synthesiserTried_) return synth_ != nullptr;
  synthesiserTried_ = true;
  settings_ = new_fluid_settings();
  if (!settings_) return false;
  fluid_settings_setstr(settings_, "midi.portname", kSequencerAlias);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) return false;
  bool loaded = false;
  for (const char* font : kSoundFonts) {
    if (fluid_is_soundfont(font) && fluid_synth_sfload(synth_, font, 1) != FLUID_FAILED) {
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
    return false;
  }
  for (const char* name : kAudioDrivers) {
    fluid_settings_setstr(settings_, "audio.driver", name);
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (driver_) break;
  }
  return true;
}

void MidiSequencer::DeletePlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  if (synth_) fluid_synth_system_reset(synth_);
}

void MidiSequencer::CloseAll() {
  DeletePlayer();
  song_.clear();
}

int MidiSequencer::Open(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return kMciFileNotFound;
  std::vector<char> song(bytes.begin(), bytes.end());
  if (!IsStandardMidiFile(song)) return kMciInvalidFile;
  song_ = std::move(song);
  return kMciOk;
}

int MidiSequencer::PlayFromStart() {
  if (song_.empty()) return kMciInvalidDeviceName;
  if (!EnsureSynthesiser()) return kMciNoMidiOutput;
  // A fresh player per play starts the song from its beginning, also after it has ended.
  DeletePlayer();
  player_ = new_fluid_player(synth_);
  if (!player_ || fluid_player_add_mem(player_, song_.data(), song_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    DeletePlayer();
    return kMciNoMidiOutput;
  }
  return kMciOk;
}

void MidiSequencer::Stop() { DeletePlayer(); }

bool MidiSequencer::Playing() const {
  return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

}  // namespace zv
