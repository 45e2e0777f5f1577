#include <benchmark/benchmark.h>

#include "bench/lyric/lyric_text.h"
#include "bench/lyric/many_tags_text.h"
#include "lyric/sorting.h"

namespace {

// One whole sort: split, order, merge (compressed) and the text streamed back in.
void BM_SortLyric(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const std::string text = zv::bench::LyricText(static_cast<int>(state.range(1)));
  zv::RecordList processList;
  std::unique_ptr<zv::TextBuffer> buffer;
  for (auto _ : state) {
    state.PauseTiming();
    buffer = zv::bench::BufferWith(text);  // the old one is freed outside the timing
    state.ResumeTiming();
    zv::SortLyric(*buffer, mode, processList);
    benchmark::DoNotOptimize(processList.data());
  }
  state.SetComplexityN(state.range(1));
}

BENCHMARK(BM_SortLyric)
    ->ArgNames({"mode", "lines"})
    ->ArgsProduct({{zv::kSortCompressed, zv::kSortExpanded}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

// A line of 12 KB with many tags: the records share the line and the expanded text (one copy of
// the line per tag) is streamed in a request at a time.
void BM_SortManyTagsOnOneLine(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const std::string text = zv::bench::ManyTagsOnOneLine(static_cast<int>(state.range(1)), 12000);
  zv::RecordList processList;
  std::unique_ptr<zv::TextBuffer> buffer;
  for (auto _ : state) {
    state.PauseTiming();
    buffer = zv::bench::BufferWith(text);
    state.ResumeTiming();
    zv::SortLyric(*buffer, mode, processList);
    benchmark::DoNotOptimize(processList.data());
  }
  state.SetComplexityN(state.range(1));
}

BENCHMARK(BM_SortManyTagsOnOneLine)
    ->ArgNames({"mode", "tags"})
    ->ArgsProduct({{zv::kSortCompressed, zv::kSortExpanded}, {200, 2000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
