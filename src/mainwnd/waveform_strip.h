#pragma once
// The waveform strip under the position slider: the song around the playing position, the
// playing position as a moving line, and the lyric's tags as marks with their lines' text. A
// click seeks, a drag of a mark retimes its tag, a double-click on a mark shows its line, the
// wheel scrolls in time and Ctrl+wheel zooms. The song is decoded on a thread of its own while
// the strip shows the progress.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lyric/lyric_buffer.h"
#include "waveform/decoder/song_peaks.h"
#include "waveform/strip_view.h"
#include "waveform/tag_marks.h"

namespace zv {

class CWaveformStrip : public QWidget {
 public:
  static constexpr int kHeight = 80;
  // The span shown at first: 20 seconds (less for a shorter song).
  static constexpr int kFirstSpanCs = 2000;

  // What the strip reads from and acts on: the song in hand (empty for none), the playing
  // position and the song's length in seconds, a seek, and moving the caret to a line.
  struct Hooks {
    std::function<std::string()> songPath;
    std::function<double()> position;
    std::function<double()> duration;
    std::function<void(double seconds)> seek;
    std::function<void(int line)> showLine;
  };
  CWaveformStrip(QWidget* parent, LyricBuffer& lyric, Hooks hooks);
  ~CWaveformStrip() override;

  // The lyric changed: the marks are built again for the next picture, drawn soon.
  void TextChanged();
  void SetCaretLine(int line);

  const StripView& View() const { return view_; }
  // The playing position as last read, in centiseconds.
  int PositionCs() const { return positionCs_; }
  const std::vector<TagMark>& Marks();
  // True while the song in hand is being decoded.
  bool Decoding() const { return job_ != nullptr; }
  // The peaks of the song in hand (empty while decoding or when it could not be decoded).
  const WaveformPeaks& Peaks() const { return peaks_; }
  // What the strip says instead of or over the waveform: the decoding's progress, why the song
  // cannot be shown, or that there is no song; empty when the waveform speaks for itself.
  QString StatusText() const;
  // Reads the song, the position and the decoder's progress; runs on the strip's timer.
  void Tick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void StartDecoding(const std::string& path);
  int DurationCs() const;
  void DrawMarks(class QPainter& painter);

  LyricBuffer& lyric_;
  Hooks hooks_;
  std::string songPath_;
  std::unique_ptr<PeakDecodeJob> job_;
  WaveformPeaks peaks_;
  std::string failure_;
  std::vector<TagMark> marks_;
  bool marksStale_ = true;
  int caretLine_ = -1;
  StripView view_{0, kFirstSpanCs, 0};
  int positionCs_ = 0;
  int timer_ = 0;
  // A press on a mark: the mark, where the press was, and the time it would be dropped at.
  int pressedMark_ = -1;
  TagMark pressed_;
  double pressX_ = 0.0;
  bool dragging_ = false;
  int dragTimeCs_ = 0;
};

}  // namespace zv
