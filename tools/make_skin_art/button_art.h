#pragma once
// The bitmap buttons: close and minimise on the title row, upload, and the two sound buttons.
#include <vector>

#include "frame_art.h"

namespace skin {

std::vector<NamedImage> ButtonArt();

}  // namespace skin
