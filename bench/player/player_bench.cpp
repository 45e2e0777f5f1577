// Start-up cost of the player and how closely the position read at a moment follows the
// playback clock.
//
//   CreateToReady:   constructing COcx_player (libmpv created, set up and initialised)
//   OpenToOpened:    setting `URL` until `OpenStateChange` reports the media open
//   PositionRead:    one `currentPosition` read while playing
//   PositionVsClock: plays with a clocked output and compares each position read with the
//                    wall time since the song started; reports the mean offset, the drift
//                    per second, and the deviations from that line (median, 95th
//                    percentile, largest).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/player/ocx_player.h"

namespace zv {
namespace {

const std::string kSong = std::string(ZV_TEST_SONG_DIR) + "/tone.mp3";

AudioOutput OutputOf(const benchmark::State& state) { return static_cast<AudioOutput>(state.range(0)); }

void Open(COcx_player& player) {
  QEventLoop loop;
  QObject::connect(&player, &COcx_player::OpenStateChange, &loop, &QEventLoop::quit);
  player.put_URL(kSong);
  loop.exec();
}

// Timed by hand, so that tearing the player down does not count as start-up.
void CreateToReady(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    COcx_player player(OutputOf(state));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(player.IsCreated());
  }
}

void OpenToOpened(benchmark::State& state) {
  COcx_player player(OutputOf(state));
  for (auto _ : state) Open(player);
}

void PositionRead(benchmark::State& state) {
  COcx_player player(AudioOutput::kNull);
  Open(player);
  player.controls()->play();
  QThread::msleep(100);
  for (auto _ : state) benchmark::DoNotOptimize(player.controls()->currentPosition());
}

void PositionVsClock(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    COcx_player player(AudioOutput::kNull);
    Open(player);
    player.controls()->play();
    const Clock::time_point start = Clock::now();
    std::vector<double> wall;
    std::vector<double> offsets;
    while (Clock::now() - start < std::chrono::seconds(3)) {
      QThread::msleep(7);
      const double position = player.controls()->currentPosition();
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      wall.push_back(elapsed);
      offsets.push_back(position - elapsed);
    }
    // Least-squares line through the offsets: its slope is the drift, the rest is jitter.
    const double n = static_cast<double>(offsets.size());
    double meanWall = 0, meanOffset = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) meanWall += wall[i] / n, meanOffset += offsets[i] / n;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      sxy += (wall[i] - meanWall) * (offsets[i] - meanOffset);
      sxx += (wall[i] - meanWall) * (wall[i] - meanWall);
    }
    const double drift = sxy / sxx;
    std::vector<double> jitter;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      jitter.push_back(std::fabs(offsets[i] - meanOffset - drift * (wall[i] - meanWall)));
    }
    std::sort(jitter.begin(), jitter.end());
    state.counters["mean_offset_ms"] = meanOffset * 1000;
    state.counters["drift_ms_per_s"] = drift * 1000;
    state.counters["jitter_p50_ms"] = jitter[jitter.size() / 2] * 1000;
    state.counters["jitter_p95_ms"] = jitter[jitter.size() * 95 / 100] * 1000;
    state.counters["jitter_max_ms"] = jitter.back() * 1000;
    state.counters["samples"] = n;
  }
}

const int kDefault = static_cast<int>(AudioOutput::kDefault);
const int kNull = static_cast<int>(AudioOutput::kNull);

BENCHMARK(CreateToReady)->Arg(kDefault)->Arg(kNull)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenToOpened)->Arg(kDefault)->Arg(kNull)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PositionRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(PositionVsClock)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
