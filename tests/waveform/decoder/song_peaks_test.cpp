#include "waveform/decoder/song_peaks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "document/temp_folder.h"

namespace {

std::string Song(const char* name) { return std::string(ZV_TEST_SONG_DIR) + "/" + name; }

zv::DecodedPeaks Decode(const std::string& path, std::vector<double>* shares = nullptr) {
  std::atomic<bool> cancelled{false};
  return zv::DecodeSongPeaks(path, [shares](double share) { if (shares) shares->push_back(share); }, cancelled);
}

// The loudest sample of the peaks from `fromCs` up to `toCs`.
int Loudest(const zv::WaveformPeaks& peaks, int fromCs, int toCs) {
  int loudest = 0;
  for (int cs = fromCs; cs < toCs; ++cs)
    loudest = std::max({loudest, std::abs(int{peaks.Level(0)[cs].min}), std::abs(int{peaks.Level(0)[cs].max})});
  return loudest;
}

TEST(SongPeaks, SilencesShowWhereTheSongIsSilent) {
  std::vector<double> shares;
  const zv::DecodedPeaks decoded = Decode(Song("gaps.mp3"), &shares);
  ASSERT_EQ(decoded.failure, "");
  EXPECT_NEAR(decoded.peaks.DurationCs(), 1000, 5);
  // The tone plays at 0.8 (about 102 of 127) except from 2 s to 4 s and from 7 s to 8 s; a few
  // hundredths at each edge are left to the encoder's smoothing.
  const struct {
    int from, to;
    bool loud;
  } stretches[] = {{5, 195, true}, {205, 395, false}, {405, 695, true}, {705, 795, false}, {805, 990, true}};
  for (const auto& s : stretches) {
    const int loudest = Loudest(decoded.peaks, s.from, s.to);
    if (s.loud)
      EXPECT_GT(loudest, 80) << s.from;
    else
      EXPECT_LT(loudest, 3) << s.from;
  }
  // Every bucket of a loud stretch is loud: no gap where the song has none.
  for (int cs = 5; cs < 195; ++cs) EXPECT_GT(decoded.peaks.Level(0)[cs].max, 80) << cs;
  ASSERT_FALSE(shares.empty());
  EXPECT_EQ(shares.back(), 1.0);
}

TEST(SongPeaks, WhatCannotBeDecodedGivesAOneLineReason) {
  const zv::test::TempFolder folder;
  const std::string text = folder.Write("not_a_song.mp3", "[00:01.00]just a lyric\n");
  for (const std::string& path : {text, folder.Path("missing.mp3"), folder.Root().string()}) {
    const zv::DecodedPeaks decoded = Decode(path);
    EXPECT_TRUE(decoded.peaks.Empty()) << path;
    EXPECT_FALSE(decoded.failure.empty()) << path;
    EXPECT_EQ(decoded.failure.find('\n'), std::string::npos) << path;
  }
}

TEST(SongPeaks, APathIsAlwaysAFileNeverAProtocol) {
  // "gaps:x.mp3" in the working folder would read as the protocol "gaps" to FFmpeg.
  const zv::test::TempFolder folder;
  std::filesystem::copy_file(Song("gaps.mp3"), folder.Path("gaps:x.mp3"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Root());
  const zv::DecodedPeaks decoded = Decode("gaps:x.mp3");
  std::filesystem::current_path(before);
  EXPECT_EQ(decoded.failure, "");
  EXPECT_NEAR(decoded.peaks.DurationCs(), 1000, 5);
}

TEST(PeakDecodeJob, RunsInTheBackgroundAndCancelsWhenDropped) {
  {
    zv::PeakDecodeJob job(Song("gaps.mp3"));
    while (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(job.Progress(), 1.0);
    const zv::DecodedPeaks decoded = job.TakeResult();
    EXPECT_EQ(decoded.failure, "");
    EXPECT_NEAR(decoded.peaks.DurationCs(), 1000, 5);
  }
  { zv::PeakDecodeJob dropped(Song("five_minutes.mp3")); }  // returns without decoding the whole song
  std::atomic<bool> cancelled{true};
  EXPECT_EQ(zv::DecodeSongPeaks(Song("gaps.mp3"), nullptr, cancelled).failure, zv::kDecodeCancelled);
}

}  // namespace
