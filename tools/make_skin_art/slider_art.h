#pragma once
// The slider pieces: the track (remaining part), the filled track (elapsed part) and the thumb.
#include <vector>

#include "frame_art.h"

namespace skin {

std::vector<NamedImage> SliderArt();

}  // namespace skin
