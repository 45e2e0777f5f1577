#include "waveform/peaks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zv::Peak;

std::vector<Peak> Reduce(int rate, const std::vector<float>& samples, std::size_t block) {
  zv::PeakReducer reducer(rate);
  for (std::size_t i = 0; i < samples.size(); i += block)
    reducer.Feed(samples.data() + i, std::min(block, samples.size() - i));
  return reducer.Finish();
}

TEST(PeakReducer, OnePeakPer10MsWhateverTheBlocksTheSamplesComeIn) {
  // 1,000 samples a second: 10 per bucket. A ramp in bucket 0, silence in 1, a clipped burst in 2,
  // and a partial bucket of 3 samples at the end.
  std::vector<float> samples;
  for (int i = 0; i < 10; ++i) samples.push_back(-0.5f + i * 0.1f);  // -0.5 .. 0.4
  samples.insert(samples.end(), 10, 0.0f);
  for (int i = 0; i < 10; ++i) samples.push_back(i % 2 ? 3.0f : -3.0f);
  samples.insert(samples.end(), {0.25f, 0.25f, 0.25f});
  const std::vector<Peak> expected = {{-64, 51}, {0, 0}, {-127, 127}, {32, 32}};
  for (std::size_t block : {1u, 3u, 10u, 7u, 1000u}) EXPECT_EQ(Reduce(1000, samples, block), expected) << block;
}

TEST(PeakReducer, RatesThatAreNoMultipleOf100KeepTheBucketsOnTime) {
  const struct {
    int rate;
    std::size_t samples;
    std::size_t peaks;
  } cases[] = {{44100, 44100, 100}, {22050, 22050 * 3, 300}, {11025, 11025 * 60, 6000}, {8000, 80, 1}, {8000, 81, 2}};
  for (const auto& c : cases) {
    const std::vector<float> silence(c.samples, 0.0f);
    EXPECT_EQ(Reduce(c.rate, silence, 4096).size(), c.peaks) << c.rate << " " << c.samples;
  }
}

TEST(WaveformPeaks, LevelsJoinFourPeaksAndColumnsReadTheFittingLevel) {
  std::vector<Peak> finest(1000);  // 10 s of silence with one loud bucket at 5.00 s
  finest[500] = {-100, 90};
  const zv::WaveformPeaks peaks(finest);
  EXPECT_EQ(peaks.DurationCs(), 1000);
  ASSERT_EQ(peaks.LevelCount(), 6u);  // 1000, 250, 63, 16, 4, 1 peaks
  EXPECT_EQ(peaks.Level(5).front(), (Peak{-100, 90}));

  const struct {
    double start, perColumn;
    int columns;
    int loudFrom, loudTo;  // the columns that show the loud bucket (none when from > to)
  } cases[] = {
      {0, 1, 1000, 500, 500},      // one finest peak per column
      {0, 10, 100, 50, 50},        // 10 cs a column
      {0, 1000.0 / 7, 7, 3, 3},    // the whole song in 7 columns
      {400, 0.5, 400, 200, 201},   // zoomed in beyond the finest level: two columns a peak
      {-150, 200, 4, 2, 3},        // starting before the song; a coarse peak (64 cs) reaches into column 2
      {600, 10, 50, 1, 0},         // after the loud bucket
      {950, 10, 10, 1, 0},         // running past the song's end
  };
  for (const auto& c : cases) {
    const std::vector<Peak> columns = peaks.Columns(c.start, c.perColumn, c.columns);
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(c.columns));
    for (int i = 0; i < c.columns; ++i)
      EXPECT_EQ(columns[i], (i >= c.loudFrom && i <= c.loudTo ? Peak{-100, 90} : Peak{})) << c.start << "/" << c.perColumn << " column " << i;
  }
}

TEST(WaveformPeaks, AThreeHourSongNeedsAFewMegabytes) {
  const std::size_t finest = 3 * 3600 * 100;
  const zv::WaveformPeaks peaks{std::vector<Peak>(finest)};
  std::size_t bytes = 0;
  for (std::size_t level = 0; level < peaks.LevelCount(); ++level) bytes += peaks.Level(level).size() * sizeof(Peak);
  EXPECT_LT(bytes, 3u * 1024 * 1024);
}

}  // namespace
