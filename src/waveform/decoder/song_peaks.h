#pragma once
// Decoding a song file into its waveform peaks with FFmpeg's libraries: every audio format they
// read, mixed down to mono, reduced block by block as it decodes (the decoded samples are never
// held whole). Runs on a thread of its own through PeakDecodeJob.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "waveform/peaks.h"

namespace zv {

// The peaks of a decoded song, or a one-line reason (UTF-8) when it could not be decoded.
struct DecodedPeaks {
  WaveformPeaks peaks;
  std::string failure;  // empty on success
};

constexpr char kDecodeCancelled[] = "已取消";

// Decodes `path`. `progress` hears the share done (0..1) now and then; once `cancelled` is set
// the decoding stops soon after, with kDecodeCancelled as its reason.
DecodedPeaks DecodeSongPeaks(const std::string& path, const std::function<void(double)>& progress,
                             const std::atomic<bool>& cancelled);

// One song decoded on a background thread; destroying the job cancels it and waits for the
// thread, which then ends within one decoded packet.
class PeakDecodeJob {
 public:
  explicit PeakDecodeJob(const std::string& path);
  ~PeakDecodeJob();
  PeakDecodeJob(const PeakDecodeJob&) = delete;
  PeakDecodeJob& operator=(const PeakDecodeJob&) = delete;

  double Progress() const { return progress_.load(); }
  bool Done() const { return done_.load(); }
  // The outcome, once Done(); taken only once.
  DecodedPeaks TakeResult();

 private:
  std::atomic<double> progress_{0.0};
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  DecodedPeaks result_;
  std::thread thread_;
};

}  // namespace zv
