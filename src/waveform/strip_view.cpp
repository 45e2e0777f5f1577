/*
 * Pure functions that map the strip's pixels to centiseconds and back, and that compute new views
 * for zoom, scroll, follow and drag. Each result is kept within the song through ClampedStart or
 * the span limits.
 */
#include "waveform/strip_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zv {
namespace {

// Never below the shortest span, so the clamp in ZoomedSpan keeps its lower bound under its upper
// one.
int SpanCeiling(int durationCs) { return std::max(durationCs, kShortestSpanCs); }

int Rounded(double value) {
  return static_cast<int>(std::clamp(std::llround(value), static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace

double StripView::XOfTime(int cs) const {
  if (spanCs <= 0) return 0.0;
  return (static_cast<double>(cs) - startCs) * widthPx / spanCs;
}

int StripView::TimeOfX(double x) const {
  if (widthPx <= 0) return startCs;
  return Rounded(startCs + x * spanCs / widthPx);
}

int ZoomedSpan(int spanCs, int notches, int durationCs) {
  // E.g. a 1000 cs span zoomed in by one notch becomes 1000 / 1.5 = 666.7, which rounds to 667.
  const double zoomed = spanCs * std::pow(kZoomStep, -notches);
  return std::clamp(Rounded(zoomed), kShortestSpanCs, SpanCeiling(durationCs));
}

int ClampedStart(int startCs, int spanCs, int durationCs) {
  // The upper bound is at least 0, so a view wider than the song starts at 0.
  return std::clamp(startCs, 0, std::max(0, durationCs - spanCs));
}

StripView FollowPosition(StripView view, int previousCs, int positionCs, int durationCs) {
  if (view.Shows(previousCs) && !view.Shows(positionCs))
    view.startCs = ClampedStart(positionCs - Rounded(view.spanCs * kFollowLead), view.spanCs, durationCs);
  return view;
}

StripView ZoomAt(StripView view, int notches, double anchorX, int durationCs) {
  const int anchorCs = view.TimeOfX(anchorX);
  view.spanCs = ZoomedSpan(view.spanCs, notches, durationCs);
  const double share = view.widthPx > 0 ? anchorX / view.widthPx : 0.0;
  view.startCs = ClampedStart(anchorCs - Rounded(share * view.spanCs), view.spanCs, durationCs);
  return view;
}

StripView Scrolled(StripView view, int notches, int durationCs) {
  // At least 1 cs, so every notch moves even a short view.
  const int step = std::max(1, Rounded(view.spanCs * kScrollShare));
  view.startCs = ClampedStart(view.startCs - notches * step, view.spanCs, durationCs);
  return view;
}

int DraggedTime(const StripView& view, int originalCs, double dx, int durationCs) {
  const double moved = view.widthPx > 0 ? originalCs + dx * view.spanCs / view.widthPx : originalCs;
  const int limit = durationCs > 0 ? durationCs : INT_MAX;
  return std::clamp(Rounded(moved), 0, limit);
}

}  // namespace zv
