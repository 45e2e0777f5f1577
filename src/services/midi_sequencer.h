#pragma once
// The process-wide MIDI sequencer, named "DivoDidi": a FluidSynth software synthesiser with the
// General MIDI sound font of Debian's timgm6mb-soundfont package. It keeps the commands of the
// MCI sequencer device it stands for: close, open a file, play from the start, stop, each
// answering 0 or an MCI error code.
#include <fluidsynth.h>

#include <string>
#include <vector>

namespace zv {

constexpr const char* kSequencerAlias = "DivoDidi";

enum MciResult : int {
  kMciOk = 0,
  kMciNoMidiOutput = 2,           // play: no synthesiser or sound font to play on
  kMciInvalidDeviceName = 263,    // play: nothing is open
  kMciFileNotFound = 275,         // open: the file cannot be read
  kMciInvalidFile = 296,          // open: the file is no standard MIDI file
};

class MidiSequencer {
 public:
  static MidiSequencer& Instance();

  void CloseAll();                        // "close all": forgets the open file, stops playing
  int Open(const std::string& path);      // "open ... type sequencer alias DivoDidi"
  int PlayFromStart();                    // "play DivoDidi from 0"
  void Stop();                            // "stop DivoDidi"
  bool Playing() const;

 private:
  MidiSequencer();
  ~MidiSequencer();
  MidiSequencer(const MidiSequencer&) = delete;
  MidiSequencer& operator=(const MidiSequencer&) = delete;

  bool EnsureSynthesiser();
  void DeletePlayer();

  std::vector<char> song_;  // the open file's bytes; empty when nothing is open
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  fluid_player_t* player_ = nullptr;
  bool synthesiserTried_ = false;
};

}  // namespace zv
