#pragma once
// The part of the song the waveform strip shows: a span of time laid over the strip's width,
// its zoom (5 seconds up to the whole song), how it follows the playing position, and how
// wheel turns and drags translate into time.
namespace zv {

constexpr int kShortestSpanCs = 500;
// Each Ctrl+wheel notch shows this factor more (out) or less (in) of the song.
constexpr double kZoomStep = 1.5;
// Each wheel notch scrolls this share of the span.
constexpr double kScrollShare = 0.1;
// When the playing position runs out of the view, the new view puts it this share in.
constexpr double kFollowLead = 0.1;

struct StripView {
  int startCs = 0;   // the time at the left edge
  int spanCs = 0;    // the time across the whole width
  int widthPx = 0;

  // The pixel column of a time (may lie outside 0..width), and the time under a column.
  double XOfTime(int cs) const;
  int TimeOfX(double x) const;
  bool Shows(int cs) const { return cs >= startCs && cs <= startCs + spanCs; }
};

// The span after `notches` Ctrl+wheel notches (positive zooms in), within 5 s and the song
// (a song shorter than 5 s, or of unknown length, is shown 5 s wide).
int ZoomedSpan(int spanCs, int notches, int durationCs);

// The left edge kept within the song: not before 0, not so late that the view ends past it.
int ClampedStart(int startCs, int spanCs, int durationCs);

// The view once the playing position moved from `previousCs` to `positionCs`: a position
// that was in view and left it (played on, or sought elsewhere) is brought back, kFollowLead
// from the left; a view the user scrolled away from the position stays where it is.
StripView FollowPosition(StripView view, int previousCs, int positionCs, int durationCs);

// The view zoomed about the time under column `anchorX`, which stays under it.
StripView ZoomAt(StripView view, int notches, double anchorX, int durationCs);

// The view after `notches` wheel notches (positive scrolls back toward the start).
StripView Scrolled(StripView view, int notches, int durationCs);

// The time of a tag dragged by `dx` pixels from `originalCs`, rounded to the centisecond and
// kept within the song (within 0 and the largest tag when its length is not known).
int DraggedTime(const StripView& view, int originalCs, double dx, int durationCs);

}  // namespace zv
