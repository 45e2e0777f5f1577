#pragma once
// The application icon: a pair of notes and a clock (a lyric timed to its song) on a tile of
// the skin's blue, with a see-through surround.
#include <vector>

#include "frame_art.h"

namespace skin {

// The icon's sizes in pixels, each drawn on its own so the small ones stay crisp.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// "AppIcon16.png" to "AppIcon256.png", one per size, with an alpha channel.
std::vector<NamedImage> IconArt();

}  // namespace skin
