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

void BM_PreviewPaint10000Lines(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "zv_bench_preview.lrc").string();
  std::ofstream(path, std::ios::binary) << LongLyric(10000);
  zv::HostSession session;
  session.hostMode = 0;
  zv::CMainWnd window(session, nullptr, zv::AudioOutput::kNull);
  window.show();
  window.Document().LoadLyric(path);
  window.OnCommand(zv::ID_PREVIEW);
  auto* pane = static_cast<zv::CPreviewPane*>(window.Control(zv::IDC_PREVIEW));
  int t = 0;
  for (auto _ : state) {
    pane->Paint(t);
    t = (t + 10) % 2000000;
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_PreviewPaint10000Lines)->Unit(benchmark::kMillisecond);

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
