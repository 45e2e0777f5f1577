#pragma once
// Whether a window manager looks after the top-level windows: moves and resizes them on request,
// maximises and minimises them. Without one (a bare X server), a window must do these itself.

namespace zv {

// True when a window manager runs. On X11 that is one announcing itself on the root window
// (_NET_SUPPORTING_WM_CHECK); other platforms (Wayland, the offscreen platform of the tests)
// always handle window states themselves.
bool WindowManagerPresent();

}  // namespace zv
