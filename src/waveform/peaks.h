#pragma once
// The song's waveform as peaks: the lowest and highest sample of every 10 ms of a mono mix,
// kept as signed bytes (a strip 80 pixels high shows no finer step), with coarser levels built
// from them so that a view of any span reads at most a few peaks per pixel column.
//
// Memory: 2 bytes per 10 ms at the finest level, and each coarser level a quarter of the one
// below, so about 267 bytes per second of song: 1 MB for an hour, 2.9 MB for a 3-hour song.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

// One bucket: the lowest and highest sample, scaled to -127..127.
struct Peak {
  std::int8_t min = 0;
  std::int8_t max = 0;
};
bool operator==(const Peak& a, const Peak& b);

// Centiseconds covered by one peak of the finest level.
constexpr int kPeakCentiseconds = 1;
// Each coarser level joins this many peaks of the level below.
constexpr int kPeakLevelFactor = 4;

// Reduces a stream of mono samples (-1.0..1.0, louder ones clipped) into peaks of 10 ms, block
// by block as a decoder produces them.
class PeakReducer {
 public:
  explicit PeakReducer(int sampleRate);
  void Feed(const float* samples, std::size_t count);
  // Closes the last, partial bucket and hands out the peaks; the reducer starts anew.
  std::vector<Peak> Finish();

 private:
  void CloseBucket();

  int sampleRate_;
  std::uint64_t samplesSeen_ = 0;
  std::uint64_t bucketEnd_ = 0;  // the sample index at which the open bucket closes
  bool bucketOpen_ = false;
  float low_ = 0.0f;
  float high_ = 0.0f;
  std::vector<Peak> peaks_;
};

// The peaks of a whole song at every level.
class WaveformPeaks {
 public:
  WaveformPeaks() = default;
  explicit WaveformPeaks(std::vector<Peak> finest);

  // The song's length in centiseconds as the peaks cover it.
  int DurationCs() const;
  bool Empty() const { return levels_.empty() || levels_.front().empty(); }

  // One peak per pixel column for `columns` columns starting at `startCs`, each column
  // `csPerColumn` wide (any positive fraction). Columns outside the song are silent. Reads at
  // most kPeakLevelFactor peaks of the fitting level per column.
  std::vector<Peak> Columns(double startCs, double csPerColumn, int columns) const;

  std::size_t LevelCount() const { return levels_.size(); }
  const std::vector<Peak>& Level(std::size_t level) const { return levels_[level]; }

 private:
  std::vector<std::vector<Peak>> levels_;
};

}  // namespace zv
