/*
 * Builds and reads the waveform pyramid. PeakReducer turns a mono sample stream into one min/max
 * Peak per centisecond. WaveformPeaks stacks coarser levels on those, each joining
 * kPeakLevelFactor peaks of the level below, until a level holds one peak. Columns then picks the
 * coarsest level whose peaks are no wider than a column and joins a few peaks per column.
 */
#include "waveform/peaks.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr int kBucketsPerSecond = 100 / kPeakCentiseconds;

std::int8_t Scaled(float sample) {
  const float clipped = std::clamp(sample, -1.0f, 1.0f);
  // Rounded to the nearest step: e.g. 0.5 gives lround(63.5) = 64, and -1.3 is clipped to -127.
  return static_cast<std::int8_t>(std::lround(clipped * 127.0f));
}

Peak Join(const Peak* first, const Peak* last) {
  // Starts from inverted extremes, so the first peak joined sets both ends.
  Peak joined{127, -127};
  for (const Peak* p = first; p != last; ++p) {
    joined.min = std::min(joined.min, p->min);
    joined.max = std::max(joined.max, p->max);
  }
  return first == last ? Peak{} : joined;
}

}  // namespace

bool operator==(const Peak& a, const Peak& b) { return a.min == b.min && a.max == b.max; }

PeakReducer::PeakReducer(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) {}

void PeakReducer::Feed(const float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!bucketOpen_) {
      // Bucket n holds the samples from n·rate/100 up to (n+1)·rate/100, so rates that are no
      // multiple of 100 drift by no more than one sample.
      const std::uint64_t bucket = peaks_.size() + 1;
      // At 22050 Hz, bucket 1 ends at (22050 + 99) / 100 = 221 samples and bucket 2 at 441, so the
      // buckets take 221 and then 220 samples.
      bucketEnd_ = (bucket * sampleRate_ + kBucketsPerSecond - 1) / kBucketsPerSecond;
      low_ = high_ = samples[i];
      bucketOpen_ = true;
    }
    low_ = std::min(low_, samples[i]);
    high_ = std::max(high_, samples[i]);
    if (++samplesSeen_ >= bucketEnd_) CloseBucket();
  }
}

void PeakReducer::CloseBucket() {
  peaks_.push_back({Scaled(low_), Scaled(high_)});
  bucketOpen_ = false;
}

std::vector<Peak> PeakReducer::Finish() {
  if (bucketOpen_) CloseBucket();
  // Resetting the count lets the next stream's buckets start again from sample 0.
  samplesSeen_ = 0;
  return std::move(peaks_);
}

WaveformPeaks::WaveformPeaks(std::vector<Peak> finest) {
  levels_.push_back(std::move(finest));
  while (levels_.back().size() > 1) {
    const std::vector<Peak>& below = levels_.back();
    std::vector<Peak> level;
    level.reserve(below.size() / kPeakLevelFactor + 1);
    for (std::size_t i = 0; i < below.size(); i += kPeakLevelFactor)
      level.push_back(Join(&below[i], &below[std::min(i + kPeakLevelFactor, below.size())]));
    levels_.push_back(std::move(level));
  }
}

int WaveformPeaks::DurationCs() const {
  return Empty() ? 0 : static_cast<int>(levels_.front().size()) * kPeakCentiseconds;
}

std::vector<Peak> WaveformPeaks::Columns(double startCs, double csPerColumn, int columns) const {
  std::vector<Peak> out(static_cast<std::size_t>(std::max(columns, 0)));
  if (Empty() || !(csPerColumn > 0.0)) return out;
  // The coarsest level whose peaks are no wider than a column.
  std::size_t level = 0;
  double peakCs = kPeakCentiseconds;
  // E.g. at 20 cs per column the loop stops at level 2, whose peaks span 16 cs, because level 3's
  // 64 cs would be wider than a column.
  while (level + 1 < levels_.size() && peakCs * kPeakLevelFactor <= csPerColumn) {
    ++level;
    peakCs *= kPeakLevelFactor;
  }
  const std::vector<Peak>& peaks = levels_[level];
  const double count = static_cast<double>(peaks.size());
  for (int c = 0; c < columns; ++c) {
    const double from = std::clamp(std::floor((startCs + c * csPerColumn) / peakCs), 0.0, count);
    const double to = std::clamp(std::ceil((startCs + (c + 1) * csPerColumn) / peakCs), 0.0, count);
    if (to > from) out[c] = Join(&peaks[static_cast<std::size_t>(from)], &peaks[static_cast<std::size_t>(to)]);
  }
  return out;
}

}  // namespace zv
