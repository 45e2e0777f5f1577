#pragma once
// The process-wide output for wave files: a small libmpv handle of its own, with no video and
// the null audio output as fallback, so it works (silently) on a machine without a sound device.
#include <mpv/client.h>

#include <string>

namespace zv {

class WaveOutput {
 public:
  static WaveOutput& Instance();

  // Checks that the file is a readable wave file and starts playing it, replacing whatever the
  // output played; false when the file is no wave file or the output cannot be started.
  bool Start(const std::string& path);
  void Stop();

 private:
  WaveOutput();
  ~WaveOutput();
  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  mpv_handle* handle_ = nullptr;
};

}  // namespace zv
