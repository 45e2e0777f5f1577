// The main window's costs that a user feels: one picture of the preview for a long lyric (drawn
// up to twice per 100 ms while playing), the first picture after an edit, the timing keys F9
// and F11 through the window's command path, and a cold start of the window up to its first
// paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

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

// A shown window with a lyric of `lines` lines in its editor.
class WindowWithLyric {
 public:
  explicit WindowWithLyric(int lines) : window_(Session(), nullptr, zv::AudioOutput::kNull) {
    std::ofstream(path_, std::ios::binary) << LongLyric(lines);
    window_.show();
    window_.Document().LoadLyric(path_);
    QApplication::processEvents();
  }
  ~WindowWithLyric() { std::filesystem::remove(path_); }
  zv::CMainWnd& Window() { return window_; }
  zv::CSyntaxRichEditCtrl& Editor() { return *static_cast<zv::CSyntaxRichEditCtrl*>(window_.Control(zv::IDC_EDITOR)); }
  zv::CPreviewPane& Pane() { return *static_cast<zv::CPreviewPane*>(window_.Control(zv::IDC_PREVIEW)); }
  // The caret at the start of the middle line.
  long MiddleLine() {
    const long middle = Editor().LineIndex(Editor().GetLineCount() / 2);
    Editor().SetSel(middle, middle);
    return middle;
  }

 private:
  static zv::HostSession& Session() {
    static zv::HostSession session;
    session.hostMode = 0;
    return session;
  }
  std::string path_ = (std::filesystem::temp_directory_path() / "zv_bench_window.lrc").string();
  zv::CMainWnd window_;
};

// Pictures while the song plays: the line list stays as long as the text does.
void BM_PreviewPaint10000Lines(benchmark::State& state) {
  WindowWithLyric shown(10000);
  shown.Window().OnCommand(zv::ID_PREVIEW);
  int t = 0;
  for (auto _ : state) {
    shown.Pane().Paint(t);
    t = (t + 10) % 2000000;
  }
}
BENCHMARK(BM_PreviewPaint10000Lines)->Unit(benchmark::kMillisecond);

// The first picture after the text changed: one iteration is a letter typed into the middle
// line or taken out again, then one picture.
void BM_PreviewPaintAfterEdit(benchmark::State& state) {
  WindowWithLyric shown(static_cast<int>(state.range(0)));
  const long middle = shown.MiddleLine() + 12;
  shown.Window().OnCommand(zv::ID_PREVIEW);
  bool typed = false;
  for (auto _ : state) {
    shown.Editor().SetSel(middle, typed ? middle + 1 : middle);
    shown.Editor().ReplaceSelection(typed ? "" : "x", true);
    typed = !typed;
    shown.Pane().Paint(100000);
  }
}
BENCHMARK(BM_PreviewPaintAfterEdit)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One iteration: F9 and F11 typed in the editor on its middle line, each turned into the
// window's command, carried out and drawn.
void BM_AddAndDeleteTagKeys(benchmark::State& state) {
  WindowWithLyric shown(static_cast<int>(state.range(0)));
  shown.Window().Document().SetNewLineAfterModify(0);
  shown.MiddleLine();
  auto press = [&shown](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&shown.Editor(), &event);
    QApplication::processEvents();
    shown.Editor().viewport()->repaint();
  };
  for (auto _ : state) {
    press(Qt::Key_F9);
    press(Qt::Key_F11);
  }
}
BENCHMARK(BM_AddAndDeleteTagKeys)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
