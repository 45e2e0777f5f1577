// Writes the editor's sound cue "ding.wav", the click track of the reaction-time calibration
// "clicks.wav" and a short MIDI tune "tune.mid" into the folder given as the first argument
// (default: the current folder). The build runs it to put ding.wav and clicks.wav beside the
// executables; the sound-cue tests run it to get real files to play.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "mainwnd/logic/reaction_calibration.h"

namespace {

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
  while (*text) out.push_back(static_cast<std::uint8_t>(*text++));
}

// A mono 16-bit PCM WAV file of `samples` (each within -1 to 1) at `rate` frames per second.
std::vector<std::uint8_t> WaveFile(std::uint32_t rate, const std::vector<double>& samples) {
  const std::uint32_t frames = static_cast<std::uint32_t>(samples.size());
  std::vector<std::uint8_t> out;
  PutText(out, "RIFF");
  PutLittle(out, 36 + frames * 2, 4);
  PutText(out, "WAVEfmt ");
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, 1, 2);  // mono
  PutLittle(out, rate, 4);
  PutLittle(out, rate * 2, 4);
  PutLittle(out, 2, 2);
  PutLittle(out, 16, 2);
  PutText(out, "data");
  PutLittle(out, frames * 2, 4);
  for (double sample : samples) PutLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
  return out;
}

constexpr std::uint32_t kRate = 22050;
const double kPi = std::acos(-1.0);

// A bell-like tone: 1320 Hz with a fifth below, decaying over 0.35 s; mono, 16-bit, 22050 Hz.
std::vector<std::uint8_t> DingWave() {
  std::vector<double> samples(kRate * 35 / 100);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double tone = 0.7 * std::sin(2 * kPi * 1320 * t) + 0.3 * std::sin(2 * kPi * 880 * t);
    samples[i] = 0.5 * tone * std::exp(-t * 9);
  }
  return WaveFile(kRate, samples);
}

// The calibration click track: a short, sharp click (2 kHz, gone within 30 ms) at every beat of
// kClickTrack, silence between.
std::vector<std::uint8_t> ClickTrackWave() {
  const zv::ClickTrack& track = zv::kClickTrack;
  std::vector<double> samples(static_cast<std::size_t>(track.lengthSeconds * kRate), 0.0);
  const std::size_t clickFrames = kRate * 30 / 1000;
  for (int click = 0; click < track.clicks; ++click) {
    const std::size_t start = static_cast<std::size_t>((track.firstSeconds + click * track.beatSeconds) * kRate);
    for (std::size_t i = 0; i < clickFrames && start + i < samples.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      samples[start + i] = 0.8 * std::sin(2 * kPi * 2000 * t) * std::exp(-t * 150);
    }
  }
  return WaveFile(kRate, samples);
}

// Format 0, one track, 96 ticks per quarter: a piano playing C-E-G, each an eighth note.
std::vector<std::uint8_t> Tune() {
  std::vector<std::uint8_t> track = {0x00, 0xC0, 0x00};  // program change: acoustic grand piano
  for (std::uint8_t note : {60, 64, 67}) {
    const std::uint8_t on[] = {0x00, 0x90, note, 0x64, 0x30, 0x80, note, 0x40};
    track.insert(track.end(), std::begin(on), std::end(on));
  }
  const std::uint8_t end[] = {0x00, 0xFF, 0x2F, 0x00};
  track.insert(track.end(), std::begin(end), std::end(end));

  std::vector<std::uint8_t> out;
  PutText(out, "MThd");
  PutBig(out, 6, 4);
  PutBig(out, 0, 2);
  PutBig(out, 1, 2);
  PutBig(out, 96, 2);
  PutText(out, "MTrk");
  PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
  if (!Write(folder + "ding.wav", DingWave()) || !Write(folder + "tune.mid", Tune()) ||
      !Write(folder + "clicks.wav", ClickTrackWave())) {
    std::perror("make_test_sounds");
    return 1;
  }
  return 0;
}
