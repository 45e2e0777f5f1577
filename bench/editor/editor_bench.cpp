// The editor control with a lyric of 100 and of 10,000 lines: loading it, coloured and drawn,
// and single keystrokes including the recolouring they cause.
#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench/lyric/many_tags_text.h"
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/sorting.h"
#include "lyric/timestamp_editing.h"
#include "sample_lyric.h"

namespace {

// A producer that hands out `bytes` from the start each time the editor asks anew.
class SampleProducer {
 public:
  explicit SampleProducer(std::string bytes) : bytes_(std::move(bytes)) {}
  zv::EditStreamCallback Callback() {
    offset_ = 0;
    return [this](std::FILE*, char* buffer, long count, long* transferred) {
      std::size_t n = std::min(bytes_.size() - offset_, static_cast<std::size_t>(count));
      std::copy_n(bytes_.data() + offset_, n, buffer);
      offset_ += n;
      *transferred = static_cast<long>(n);
      return 0;
    };
  }

 private:
  std::string bytes_;
  std::size_t offset_ = 0;
};

// A shown editor, as in the main window.
class ShownEditor {
 public:
  ShownEditor(int lines, bool timed = true) : producer_(zv_bench::SampleLyric(lines, timed)) {
    editor_.resize(800, 600);
    editor_.show();
    Load();
  }
  // Until its window is exposed, a repaint of the editor draws nothing.
  void WaitUntilExposed() {
    for (int wait = 0; wait < 100 && !(editor_.windowHandle() && editor_.windowHandle()->isExposed()); ++wait)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  void Load() {
    editor_.StreamInText(producer_.Callback());
    editor_.viewport()->repaint();
  }
  // Two keystrokes, each drawn: a character typed at the caret, then Backspace.
  void TypeAndBackspace(int key, const QString& text) {
    Key(key, text);
    Key(Qt::Key_Backspace, "\x08");
  }
  zv::CSyntaxRichEditCtrl& Editor() { return editor_; }

 private:
  void Key(int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor_, &press);
    editor_.viewport()->repaint();
  }

  SampleProducer producer_;
  zv::CSyntaxRichEditCtrl editor_;
};

void BM_LoadLyric(benchmark::State& state) {
  ShownEditor shown(static_cast<int>(state.range(0)));
  shown.WaitUntilExposed();
  for (auto _ : state) shown.Load();
}
BENCHMARK(BM_LoadLyric)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// One iteration: a letter typed in the middle of the lyric and removed again with Backspace,
// so two keystrokes, each recoloured and the line drawn.
void BM_TypeAndBackspace(benchmark::State& state) {
  ShownEditor shown(static_cast<int>(state.range(0)));
  zv::CSyntaxRichEditCtrl& editor = shown.Editor();
  const long middle = editor.LineIndex(editor.GetLineCount() / 2) + 12;
  editor.SetSel(middle, middle);
  for (auto _ : state) shown.TypeAndBackspace(Qt::Key_X, "x");
}
BENCHMARK(BM_TypeAndBackspace)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

class FixedClock : public zv::PlaybackClock {
 public:
  double CurrentPosition() override { return 75.25; }
};

// One iteration: F9 and F11 on a line in the middle of the lyric, so two tag operations, each
// recoloured and drawn.
void BM_AddAndDeleteTimeTag(benchmark::State& state) {
  ShownEditor shown(static_cast<int>(state.range(0)));
  zv::CSyntaxRichEditCtrl& editor = shown.Editor();
  FixedClock clock;
  const long middle = editor.LineIndex(editor.GetLineCount() / 2);
  editor.SetSel(middle, middle);
  for (auto _ : state) {
    zv::AddTimeTag(editor, clock, false);
    editor.viewport()->repaint();
    zv::DeleteTimeTag(editor, false);
    editor.viewport()->repaint();
  }
}
BENCHMARK(BM_AddAndDeleteTimeTag)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The worst keystroke: in a lyric without time tags (no ']' after the header), a '[' typed at
// the end of the header opens a bracket run that recolours every line after it; Backspace
// closes it again.
void BM_TypeAndBackspaceBracketAtTop(benchmark::State& state) {
  ShownEditor shown(static_cast<int>(state.range(0)), false);
  zv::CSyntaxRichEditCtrl& editor = shown.Editor();
  editor.SetSel(editor.LineIndex(4), editor.LineIndex(4));
  for (auto _ : state) shown.TypeAndBackspace(Qt::Key_BracketLeft, "[");
}
BENCHMARK(BM_TypeAndBackspaceBracketAtTop)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The expanded and the compressed sort of a 12 KB line with many tags in the shown editor: the
// text streamed in, coloured and drawn.
void BM_SortManyTagsOnOneLine(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  SampleProducer producer(zv::bench::ManyTagsOnOneLine(static_cast<int>(state.range(1)), 12000));
  zv::CSyntaxRichEditCtrl editor;
  editor.resize(800, 600);
  editor.show();
  zv::RecordList processList;
  for (auto _ : state) {
    state.PauseTiming();
    editor.StreamInText(producer.Callback());
    state.ResumeTiming();
    zv::SortLyric(editor, mode, processList);
    editor.viewport()->repaint();
  }
}
BENCHMARK(BM_SortManyTagsOnOneLine)
    ->ArgNames({"mode", "tags"})
    ->ArgsProduct({{zv::kSortCompressed, zv::kSortExpanded}, {200, 2000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
