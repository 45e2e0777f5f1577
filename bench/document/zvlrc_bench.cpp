// Throughput of zvlrc on a 10 MB lyric: read through the reading filter into the editor buffer,
// every leading tag shifted, written back with its header block (bytes of the input per second).
// Argument 0: the lyric in GBK; 1: in UTF-8, so it is told, converted on the way in and back.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/zvlrc/zvlrc_run.h"
#include "document/encoding/transcoding.h"
#include "platform/file/atomic_file.h"

namespace {

constexpr std::size_t kLyricBytes = 10 * 1000 * 1000;

std::string MakeLyric() {
  std::string text = "[ti:Bench]\r\n[ar:Singer]\r\n[offset:250]\r\n";
  const char* words[] = {"la la la", "\xb8\xe8\xb4\xca\xb2\xe2\xca\xd4", "the refrain comes back", "oh"};
  for (int i = 0; text.size() < kLyricBytes; ++i) {
    char tag[32];
    std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", (i / 6000) % 100, (i / 100) % 60, i % 100);
    text += tag;
    if (i % 7 == 0) text += tag;
    text += words[i % 4];
    text += "\r\n";
  }
  return text;
}

void BM_ZvlrcShift(benchmark::State& state) {
  // In memory where possible, so the figure is zvlrc's own work and not the disk's flush.
  std::filesystem::path base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "zvbenchXXXXXX").string();
  std::filesystem::path folder = mkdtemp(pattern.data());
  std::string input = (folder / "in.lrc").string();
  std::string output = (folder / "out.lrc").string();
  std::string lyric = state.range(0) ? zv::AnsiToFileBytes(MakeLyric(), zv::FileEncoding::Utf8) : MakeLyric();
  zv::WriteFileAtomically(input, lyric);
  for (auto _ : state) {
    if (zv::RunZvlrc({"shift", "-500", input, "-o", output}, stdout, stderr) != 0) state.SkipWithError("zvlrc failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lyric.size()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ZvlrcShift)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
