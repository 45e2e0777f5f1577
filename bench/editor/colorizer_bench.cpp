// The colouring pass alone, over a whole lyric.
#include <benchmark/benchmark.h>

#include "editor/colorizer/syntax_colorizer.h"

namespace {

// Colours a text built from state.range(0) copies of one tagged lyric line, starting each pass in
// the plain lexer state.
void BM_ColorizeWholeLyric(benchmark::State& state) {
  const zv::SyntaxColorizer colorizer;
  std::u16string text;
  for (int i = 0; i < state.range(0); ++i) text += u"[00:12.34]\u7B2C\u51E0\u53E5\u6B4C\u8BCD if you walk on the line\n";
  std::vector<zv::StyleRun> runs;
  for (auto _ : state) {
    // Emptied each pass so runs from earlier passes don't pile up, while the capacity is kept.
    runs.clear();
    colorizer.Colorize(text, zv::LexState::Plain, runs);
    benchmark::DoNotOptimize(runs.data());
  }
  // Each UTF-16 unit counts as two bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size() * 2));
}
BENCHMARK(BM_ColorizeWholeLyric)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
