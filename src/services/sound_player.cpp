/*
 * Starts a sound cue from a file path. Play first rejects a path that does not exist, is a folder
 * or has no dot at all, then sorts the file by its lowercased extension and hands it to the wave
 * output or to the MIDI sequencer. Both outputs are process-wide singletons. A function-local
 * static keeps the last MIDI path, so the sequencer reopens a file only when the path changes. The
 * output's own codes are passed back, with the sequencer's "no MIDI output" code mapped to
 * kSoundNoMidiOutput.
 */
#include "services/sound_player.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "services/midi_sequencer.h"
#include "services/wave_output.h"

namespace zv {

namespace {

enum class SoundKind { kWave, kMidi, kOther };

SoundKind KindOf(const std::string& path) {
  // Play has already checked that the path holds a dot, so rfind finds one; the extension keeps
  // its dot, e.g. "Tune.MID" gives ".MID", then ".mid".
  std::string extension = path.substr(path.rfind('.'));
  // std::tolower needs a value that fits in unsigned char, so the lambda takes one.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".wav") return SoundKind::kWave;
  if (extension == ".mid" || extension == ".midi" || extension == ".rmi") return SoundKind::kMidi;
  return SoundKind::kOther;
}

// The MIDI file opened last; a path whose open failed is remembered all the same, so the next
// call with it goes straight to the play command.
std::string& LastMidiPath() {
  static std::string path;
  return path;
}

int PlayMidi(const std::string& path) {
  MidiSequencer& sequencer = MidiSequencer::Instance();
  if (path != LastMidiPath()) {
    LastMidiPath() = path;
    // Whatever the sequencer had open is closed before the new file is opened.
    sequencer.CloseAll();
    // A nonzero open result is the error code and is returned unchanged.
    if (int result = sequencer.Open(path)) return result;
  }
  int result = sequencer.PlayFromStart();
  // For example 343 comes back where the sequencer reports kMciNoMidiOutput; any other code, 0
  // included, passes through.
  return result == kMciNoMidiOutput ? kSoundNoMidiOutput : result;
}

}  // namespace

int SoundPlayer::Play(const std::string& path) {
  struct stat info;
  // The existence check comes before the extension check, so a missing file with no extension
  // gives kSoundNoSuchFile.
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return kSoundNoSuchFile;
  if (path.find('.') == std::string::npos) return kSoundUnsupportedType;
  switch (KindOf(path)) {
    case SoundKind::kWave:
      // Both outputs are stopped first, so a wave cue cuts off a MIDI one and the other way round.
      Stop();
      return WaveOutput::Instance().Start(path) ? kSoundStarted : kSoundWaveNotStarted;
    case SoundKind::kMidi:
      Stop();
      return PlayMidi(path);
    case SoundKind::kOther:
      break;
  }
  return kSoundUnsupportedType;
}

void SoundPlayer::Stop() {
  WaveOutput::Instance().Stop();
  MidiSequencer::Instance().Stop();
}

}  // namespace zv
