/*
 * Draws the song's waveform with the lyric's time tags as marks and labels and a red playing line,
 * and lets the user seek, drag a mark to retime its tag, zoom and scroll. While shown, a 30 ms
 * timer drives Tick, which follows song changes through the hooks, starts one background
 * PeakDecodeJob per song, takes its result, and moves the view with playback. Marks are rebuilt
 * from the lyric only after TextChanged or a retime marks them stale. All times are centiseconds;
 * view_ maps them to pixel columns.
 */
#include "mainwnd/waveform_strip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/qt_text/ansi_qstring.h"

namespace zv {
namespace {

// About 33 ticks a second.
constexpr int kFrameMs = 30;
// The top row holds the labels; the waveform fills the rest.
constexpr int kLabelRowHeight = 14;
constexpr int kLabelMaxWidth = 160;
// A press within 4 pixels of a mark picks that mark.
constexpr double kMarkTolerancePx = 4.0;
const QColor kBackground(16, 24, 32);
const QColor kWave(70, 150, 210);
const QColor kMark(200, 200, 120);
const QColor kCaretMark(255, 140, 40);
const QColor kDraggedMark(120, 255, 120);
const QColor kPlayingLine(230, 40, 40);
const QColor kText(220, 220, 220);

// NaN or infinite seconds give 0; else rounded to centiseconds: 1.234 s gives 123.
int Centiseconds(double seconds) { return std::isfinite(seconds) ? static_cast<int>(std::lround(seconds * 100.0)) : 0; }

}  // namespace

CWaveformStrip::CWaveformStrip(QWidget* parent, LyricBuffer& lyric, Hooks hooks)
    : QWidget(parent), lyric_(lyric), hooks_(std::move(hooks)) {
  setFixedHeight(kHeight);
  // paintEvent fills the whole rectangle, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicking the strip leaves the focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

CWaveformStrip::~CWaveformStrip() = default;

void CWaveformStrip::TextChanged() {
  marksStale_ = true;
  update();
}

void CWaveformStrip::SetCaretLine(int line) {
  if (line == caretLine_) return;
  caretLine_ = line;
  update();
}

const std::vector<TagMark>& CWaveformStrip::Marks() {
  if (marksStale_) {
    marks_ = BuildTagMarks(lyric_);
    marksStale_ = false;
  }
  return marks_;
}

int CWaveformStrip::DurationCs() const {
  // Until peaks are decoded the length comes from the player hook; after, from the decoded peaks.
  return peaks_.Empty() ? Centiseconds(hooks_.duration()) : peaks_.DurationCs();
}

void CWaveformStrip::StartDecoding(const std::string& path) {
  songPath_ = path;
  view_.startCs = 0;
  // The old job is dropped before the peaks are cleared, so its result is never taken for the new
  // song.
  job_.reset();
  peaks_ = WaveformPeaks();
  failure_.clear();
  // An empty path starts no job; StatusText then asks for a song.
  if (!path.empty()) job_ = std::make_unique<PeakDecodeJob>(path);
}

void CWaveformStrip::Tick() {
  const std::string path = hooks_.songPath();
  if (path != songPath_) StartDecoding(path);
  // While a job runs every tick repaints, so the progress percentage moves.
  bool changed = job_ != nullptr;
  if (job_ && job_->Done()) {
    DecodedPeaks decoded = job_->TakeResult();
    job_.reset();
    peaks_ = std::move(decoded.peaks);
    failure_ = std::move(decoded.failure);
  }
  // The span fits the song once its length is known; until then it stays as it is.
  if (const int duration = DurationCs(); duration > 0) view_.spanCs = ZoomedSpan(view_.spanCs, 0, duration);
  const int position = Centiseconds(hooks_.position());
  if (position != positionCs_) {
    // FollowPosition gets both the old and the new position to decide how far the view moves.
    view_ = FollowPosition(view_, positionCs_, position, DurationCs());
    positionCs_ = position;
    changed = true;
  }
  if (changed) update();
}

QString CWaveformStrip::StatusText() const {
  // Progress is a fraction: 0.375 shows 37, cut down, not rounded.
  if (job_) return QStringLiteral("正在读取波形 %1%").arg(static_cast<int>(job_->Progress() * 100));
  if (!failure_.empty()) return QStringLiteral("无法显示波形：") + QString::fromStdString(failure_);
  if (songPath_.empty()) return QStringLiteral("打开歌曲后显示波形");
  return QString();
}

void CWaveformStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const int waveTop = kLabelRowHeight;
  const double middle = (waveTop + height()) / 2.0;
  // A peak of 127 fills half the wave area: with a height of 100, the area runs from 14 to 100,
  // middle 57, and 127 reaches 57 − 43 = 14.
  const double scale = (height() - waveTop) / 2.0 / 127.0;
  if (!peaks_.Empty() && view_.widthPx > 0) {
    // One peak column per pixel, each covering spanCs / widthPx centiseconds.
    const std::vector<Peak> columns = peaks_.Columns(view_.startCs, static_cast<double>(view_.spanCs) / view_.widthPx, view_.widthPx);
    std::vector<QLineF> lines;
    lines.reserve(columns.size());
    for (std::size_t x = 0; x < columns.size(); ++x)
      lines.emplace_back(x + 0.5, middle - columns[x].max * scale, x + 0.5, middle - columns[x].min * scale + 1.0);
    painter.setPen(kWave);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  }
  DrawMarks(painter);
  const double playing = view_.XOfTime(positionCs_);
  painter.setPen(QPen(kPlayingLine, 2));
  painter.drawLine(QPointF(playing, 0), QPointF(playing, height()));
  const QString status = StatusText();
  if (!status.isEmpty()) {
    painter.setPen(kText);
    painter.drawText(rect().adjusted(0, waveTop, 0, 0), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(status, Qt::ElideRight, width()));
  }
}

void CWaveformStrip::DrawMarks(QPainter& painter) {
  const std::vector<TagMark>& marks = Marks();
  const QFontMetrics metrics = painter.fontMetrics();
  struct Label {
    double x;
    QString text;
    bool caret;
  };
  std::vector<Label> labels;
  // Indexed by the bool `caret`: 0 for other marks, 1 for the caret line's.
  std::vector<QLineF> lines[2];  // the other marks, the caret line's marks
  double labelsFreeFrom = -1e9;  // labels never overlap: one starts where the last one ended
  for (std::size_t i : VisibleMarks(marks, view_)) {
    const TagMark& mark = marks[i];
    // Snapped to a pixel centre so a one-pixel line is not smeared over two.
    const double x = std::floor(view_.XOfTime(mark.timeCs)) + 0.5;
    const bool caret = mark.line == caretLine_;
    lines[caret].emplace_back(x, 0.0, x, static_cast<double>(height()));
    // A mark without text, or one whose label would start inside the last label, gets a line but
    // no label.
    if (x >= labelsFreeFrom && !mark.text.empty()) {
      labels.push_back({x, metrics.elidedText(AnsiToQString(mark.text), Qt::ElideRight, kLabelMaxWidth), caret});
      // The next label may start 6 pixels after this one's text.
      labelsFreeFrom = x + metrics.horizontalAdvance(labels.back().text) + 6;
    }
  }
  painter.setPen(kMark);
  painter.drawLines(lines[0].data(), static_cast<int>(lines[0].size()));
  painter.setPen(kCaretMark);
  painter.drawLines(lines[1].data(), static_cast<int>(lines[1].size()));
  // The labels go over the lines of the marks they hide, each on a patch of the background.
  for (const Label& label : labels) {
    // The patch starts one pixel right of the mark's own line, so that line stays visible.
    painter.fillRect(QRectF(label.x + 1, 0, metrics.horizontalAdvance(label.text) + 3, kLabelRowHeight), kBackground);
    painter.setPen(label.caret ? kCaretMark : kMark);
    painter.drawText(QPointF(label.x + 2, metrics.ascent()), label.text);
  }
  // The dragged mark shows at its new time over the others until the button is released.
  if (dragging_) {
    const double x = view_.XOfTime(dragTimeCs_);
    painter.setPen(QPen(kDraggedMark, 2));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
  }
}

// A width of 0 makes paintEvent skip the waveform.
void CWaveformStrip::resizeEvent(QResizeEvent*) { view_.widthPx = width(); }

void CWaveformStrip::showEvent(QShowEvent*) {
  // The timer runs only while the strip is shown and is started once.
  if (!timer_) timer_ = startTimer(kFrameMs, Qt::PreciseTimer);
  // Ticks at once, so the strip is current without waiting one period.
  Tick();
}

void CWaveformStrip::hideEvent(QHideEvent*) {
  if (timer_) killTimer(timer_);
  timer_ = 0;
}

void CWaveformStrip::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_) Tick();
}

void CWaveformStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressX_ = event->position().x();
  // MarkAt gives −1 when no mark lies within the tolerance.
  pressedMark_ = MarkAt(Marks(), view_, pressX_, kMarkTolerancePx);
  // A copy, since marks_ can be rebuilt while the button is held.
  pressed_ = pressedMark_ >= 0 ? Marks()[pressedMark_] : TagMark();
  dragging_ = false;
}

void CWaveformStrip::mouseMoveEvent(QMouseEvent* event) {
  if (pressedMark_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
  const double dx = event->position().x() - pressX_;
  // Moves shorter than the drag distance still count as a click; once dragging, it stays a drag
  // even if the pointer comes back.
  if (!dragging_ && std::abs(dx) < QApplication::startDragDistance()) return;
  dragging_ = true;
  // Always from the pressed mark's first time plus the whole offset, so moves never add up errors.
  dragTimeCs_ = DraggedTime(view_, pressed_.timeCs, dx, DurationCs());
  update();
}

void CWaveformStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragging_) {
    RetimeTagMark(lyric_, pressed_, dragTimeCs_);
    // The retimed text changes the marks, so they are rebuilt at the next use.
    marksStale_ = true;
  } else {
    // A click without a drag seeks to the clicked time, held within 0 and the length; with no
    // known length it seeks to 0.
    hooks_.seek(std::clamp(view_.TimeOfX(event->position().x()), 0, std::max(DurationCs(), 0)) / 100.0);
  }
  pressedMark_ = -1;
  dragging_ = false;
  update();
}

void CWaveformStrip::mouseDoubleClickEvent(QMouseEvent* event) {
  const int mark = MarkAt(Marks(), view_, event->position().x(), kMarkTolerancePx);
  // A double-click on a mark shows its lyric line.
  if (mark >= 0) hooks_.showLine(Marks()[mark].line);
}

void CWaveformStrip::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // 120 units make one notch; smaller steps of fine-grained wheels count as one notch their way:
  // 240 gives 2, −30 gives −1.
  const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0) - (delta < 0);
  // Ignored so a zero delta can go on to the parent.
  if (notches == 0) return event->ignore();
  if (event->modifiers() & Qt::ControlModifier) {
    // The playing line stays where it is while the user zooms; out of view, the pointer's time does.
    const double anchor = view_.Shows(positionCs_) ? view_.XOfTime(positionCs_) : event->position().x();
    view_ = ZoomAt(view_, notches, anchor, DurationCs());
  } else {
    // Without Ctrl the wheel scrolls the view in time.
    view_ = Scrolled(view_, notches, DurationCs());
  }
  event->accept();
  update();
}

}  // namespace zv
