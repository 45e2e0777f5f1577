// Throughput of zvlrc's commands on the benchmark lyric (100,000 GBK lines, 4.5 MB) printed to
// standard output, as `zvlrc shift 500 FILE > /dev/null` does: read through the editor's reading
// filter into its buffer, the command applied, written as the editor saves it (bytes of the input
// per second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zvlrc/zvlrc_run.h"
#include "bench_lyric.h"
#include "platform/file/atomic_file.h"

namespace {

constexpr int kLyricLines = 100000;

const std::vector<std::vector<std::string>> kCommands = {
    {"normalize"}, {"shift", "500"}, {"sort", "compressed"}, {"sort", "expanded"}};

void BM_ZvlrcToStandardOutput(benchmark::State& state) {
  // In memory where possible, so the figure is zvlrc's own work and not the disk's.
  const std::filesystem::path base =
      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
  const std::string input = (base / ("zvbatch" + std::to_string(getpid()) + ".lrc")).string();
  const std::string lyric = zv::MakeBenchLyric(kLyricLines);
  zv::WriteFileAtomically(input, lyric);
  std::FILE* sink = std::fopen("/dev/null", "wb");
  static char sinkBuffer[zv::kOutputBufferBytes];  // as zvlrc buffers its standard output
  std::setvbuf(sink, sinkBuffer, _IOFBF, sizeof sinkBuffer);
  std::vector<std::string> arguments = kCommands[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(arguments.size() == 1 ? arguments[0] : arguments[0] + " " + arguments[1]);
  arguments.push_back(input);
  for (auto _ : state) {
    if (zv::RunZvlrc(arguments, sink, stderr) != 0) state.SkipWithError("zvlrc failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lyric.size()));
  std::fclose(sink);
  std::filesystem::remove(input);
}
BENCHMARK(BM_ZvlrcToStandardOutput)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
