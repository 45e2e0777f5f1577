// The main window's costs that a user feels: one picture of the preview for a long lyric
// (rebuilt from the editor text on every paint, up to twice per 100 ms while playing), and a
// cold start of the window up to its first paint.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "editor/syntax_rich_edit_ctrl.h"
#include "mainwnd/logic/commands.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/main_window.h"
#include "mainwnd/preview_pane.h"

namespace {

// A lyric of `lines` lines, one tag each, two seconds apart, in random order.
std::string LongLyric(int lines) {
  std::string text;
  unsigned seed = 12345;
  for (int i = 0; i < lines; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int t = static_cast<int>(seed % static_cast<unsigned>(lines)) * 200;
    char tag[32];
    std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", t / 6000, (t / 100) % 60, t % 100);
    text += tag;
    text += "line of the lyric number " + std::to_string(i) + "\r\n";
  }
  return text;
}

// A window showing the preview of a 10,000-line lyric.
class PreviewOf10000Lines {
 public:
  PreviewOf10000Lines() : window_(Session(), nullptr, zv::AudioOutput::kNull) {
    std::ofstream(path_, std::ios::binary) << LongLyric(10000);
    window_.show();
    window_.Document().LoadLyric(path_);
    window_.OnCommand(zv::ID_PREVIEW);
  }
  ~PreviewOf10000Lines() { std::filesystem::remove(path_); }
  zv::CPreviewPane& Pane() { return *static_cast<zv::CPreviewPane*>(window_.Control(zv::IDC_PREVIEW)); }

 private:
  static zv::HostSession& Session() {
    static zv::HostSession session;
    session.hostMode = 0;
    return session;
  }
  std::string path_ = (std::filesystem::temp_directory_path() / "zv_bench_preview.lrc").string();
  zv::CMainWnd window_;
};

// Pictures while the song plays: the line list stays as long as the text does.
void BM_PreviewPaint10000Lines(benchmark::State& state) {
  PreviewOf10000Lines preview;
  int t = 0;
  for (auto _ : state) {
    preview.Pane().Paint(t);
    t = (t + 10) % 2000000;
  }
}
BENCHMARK(BM_PreviewPaint10000Lines)->Unit(benchmark::kMillisecond);

// The first picture after the text changed: the line list is built anew from 10,000 lines.
void BM_PreviewPaintAfterEdit10000Lines(benchmark::State& state) {
  PreviewOf10000Lines preview;
  for (auto _ : state) {
    preview.Pane().TextChanged();
    preview.Pane().Paint(100000);
  }
}
BENCHMARK(BM_PreviewPaintAfterEdit10000Lines)->Unit(benchmark::kMillisecond);

// Waits for the first paint of a widget.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    zv::HostSession session;
    session.hostMode = 0;
    FirstPaint probe;
    zv::CMainWnd window(session, nullptr, zv::AudioOutput::kNull);
    window.installEventFilter(&probe);
    window.show();
    while (!probe.painted) QApplication::processEvents();
    state.PauseTiming();
    window.close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
