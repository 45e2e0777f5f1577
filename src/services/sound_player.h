#pragma once
// The sound cue: plays a wave file or a MIDI file asynchronously and answers with the result
// codes of the Windows sound and MCI functions it stands for. The object holds no state (it
// may live on the stack around one call, and its end does not stop the sound); the outputs
// and the path of the MIDI file last opened are process-wide.
#include <string>

namespace zv {

enum SoundResult : int {
  kSoundStarted = 0,
  kSoundNoSuchFile = 2,            // missing, or a folder
  kSoundUnsupportedType = 50123,   // no extension, or not a wave or MIDI one
  kSoundWaveNotStarted = 50124,
  kSoundNoMidiOutput = 343,        // the sequencer found no synthesiser to play on
  // Any other code: the error of the sequencer's open or play command (sound/midi_sequencer.h).
};

class SoundPlayer {
 public:
  // ".wav" plays through the wave output; ".mid", ".midi" and ".rmi" through the sequencer,
  // which opens a file only when its path differs from the one opened last. Extensions are
  // compared without regard to case.
  int Play(const std::string& path);
  // Stops the wave output and the sequencer.
  void Stop();
};

}  // namespace zv
