// The waveform's costs that a user feels: decoding a 5-minute MP3 into peaks (the strip waits
// for it), one picture of the strip with a 10,000-line lyric at several zooms (about 33 pictures
// a second while playing), and building the marks again after an edit of that lyric.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include <cstdio>

#include "lyric/text_buffer.h"
#include "mainwnd/waveform_strip.h"
#include "waveform/decoder/song_peaks.h"
#include "waveform/tag_marks.h"

namespace {

const std::string kFiveMinuteSong = std::string(ZV_TEST_SONG_DIR) + "/five_minutes.mp3";

void BM_DecodeFiveMinuteMp3(benchmark::State& state) {
  std::atomic<bool> cancelled{false};
  for (auto _ : state) benchmark::DoNotOptimize(zv::DecodeSongPeaks(kFiveMinuteSong, nullptr, cancelled));
}
BENCHMARK(BM_DecodeFiveMinuteMp3)->Unit(benchmark::kMillisecond)->Iterations(5);

// 10,000 lines, one tag each, 30 ms apart over the 5-minute song.
zv::TextBuffer LyricOf10000Lines() {
  std::string text;
  for (int i = 0; i < 10000; ++i) {
    const int t = i * 3;
    char tag[32];
    std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", t / 6000, (t / 100) % 60, t % 100);
    text += std::string(tag) + "line of the lyric number " + std::to_string(i) + "\r\n";
  }
  zv::TextBuffer buffer;
  buffer.StreamInText([text, done = false](std::FILE*, char* out, long count, long* got) mutable {
    const long n = done ? 0 : std::min<long>(count, static_cast<long>(text.size()));
    std::copy(text.begin(), text.begin() + n, out);
    text.erase(0, n);
    done = text.empty();
    *got = n;
    return 0;
  });
  return buffer;
}

void Wheel(QWidget& widget, int notches, Qt::KeyboardModifiers modifiers) {
  for (int i = 0; i < std::abs(notches); ++i) {
    QWheelEvent event(QPointF(0, 40), QPointF(0, 40), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
  }
}

// One picture of a 1,280-pixel strip, zoomed in from the whole song by state.range(0) notches,
// playing in the middle of the song.
void BM_StripPicture10000Lines(benchmark::State& state) {
  zv::TextBuffer lyric = LyricOf10000Lines();
  zv::CWaveformStrip::Hooks hooks;
  hooks.songPath = [] { return kFiveMinuteSong; };
  hooks.position = [] { return 150.0; };
  hooks.duration = [] { return 300.0; };
  hooks.seek = [](double) {};
  hooks.showLine = [](int) {};
  zv::CWaveformStrip strip(nullptr, lyric, hooks);
  strip.resize(1280, zv::CWaveformStrip::kHeight);
  strip.Tick();
  while (strip.Decoding()) strip.Tick();
  Wheel(strip, -30, Qt::ControlModifier);
  Wheel(strip, static_cast<int>(state.range(0)), Qt::ControlModifier);
  strip.SetCaretLine(5000);
  strip.Marks();
  QImage image(strip.size(), QImage::Format_RGB32);
  for (auto _ : state) strip.render(&image);
  state.SetLabel(std::to_string(strip.View().spanCs / 100) + " s shown");
}
BENCHMARK(BM_StripPicture10000Lines)->Arg(0)->Arg(4)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_MarksAfterAnEdit10000Lines(benchmark::State& state) {
  const zv::TextBuffer lyric = LyricOf10000Lines();
  for (auto _ : state) benchmark::DoNotOptimize(zv::BuildTagMarks(lyric));
}
BENCHMARK(BM_MarksAfterAnEdit10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
