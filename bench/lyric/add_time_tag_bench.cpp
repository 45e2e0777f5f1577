#include <benchmark/benchmark.h>

#include "bench/lyric/lyric_text.h"
#include "lyric/timestamp_editing.h"

namespace {

struct FixedClock : zv::PlaybackClock {
  double CurrentPosition() override { return 75.25; }
};

// F9 on a line in the middle of the text with the caret moving on, undone so every iteration
// sees the same text: the cost must not grow with the number of lines.
void BM_AddTimeTag(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  auto buffer = zv::bench::BufferWith(zv::bench::LyricText(lines));
  FixedClock clock;
  long middle = buffer->LineIndex(lines / 2);
  for (auto _ : state) {
    buffer->SetSel(middle, middle);
    zv::AddTimeTag(*buffer, clock, true);
    buffer->Undo();
  }
}

BENCHMARK(BM_AddTimeTag)->ArgName("lines")->Arg(10)->Arg(10000);

}  // namespace
