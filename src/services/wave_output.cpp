/*
 * Plays wave files through a libmpv handle created once, on the first call to Instance. The
 * constructor sets the options and then initialises the handle. If creation or initialisation
 * fails, the handle stays null, Start returns false and Stop does nothing. Start checks the file
 * with libsndfile before mpv loads it, so mpv never gets a file in another container.
 */
#include "services/wave_output.h"

#include <sndfile.h>

#include <clocale>

namespace zv {

namespace {

bool IsWaveFile(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return false;
  sf_close(file);
  // Only the container bits count, so WAV, WAVE_FORMAT_EXTENSIBLE and RF64 files pass, whatever
  // their sample encoding; a FLAC file opens but fails here.
  int container = info.format & SF_FORMAT_TYPEMASK;
  return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
}

}  // namespace

WaveOutput& WaveOutput::Instance() {
  static WaveOutput output;
  return output;
}

WaveOutput::WaveOutput() {
  // libmpv refuses to start under a locale whose numbers do not use a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  handle_ = mpv_create();
  if (!handle_) return;
  const char* options[][2] = {
      {"vid", "no"},          {"video", "no"},        {"audio-display", "no"},
      {"idle", "yes"},        {"terminal", "no"},     {"config", "no"},
      {"load-scripts", "no"}, {"ytdl", "no"},         {"audio-fallback-to-null", "yes"},
      {"input-default-bindings", "no"},
  };
  // Options have to be set before mpv_initialize; their results are not checked.
  for (auto& option : options) mpv_set_option_string(handle_, option[0], option[1]);
  if (mpv_initialize(handle_) < 0) {
    // The handle is destroyed and nulled, so every later Start and Stop sees no output.
    mpv_terminate_destroy(handle_);
    handle_ = nullptr;
  }
}

WaveOutput::~WaveOutput() {
  if (handle_) mpv_terminate_destroy(handle_);
}

bool WaveOutput::Start(const std::string& path) {
  if (!handle_ || !IsWaveFile(path)) return false;
  // The argument list ends with a null pointer; "replace" drops whatever was loaded and plays this
  // file.
  const char* command[] = {"loadfile", path.c_str(), "replace", nullptr};
  return mpv_command(handle_, command) >= 0;
}

void WaveOutput::Stop() {
  if (!handle_) return;
  const char* command[] = {"stop", nullptr};
  mpv_command(handle_, command);
}

}  // namespace zv
