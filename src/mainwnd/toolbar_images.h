#pragma once
// The toolbar's button images, cut from the skin strip "Toolbar22.bmp": cells of 22 × 20
// pixels side by side, magenta (255, 0, 255) transparent, image i for the i-th button.
#include <QIcon>
#include <QString>

#include <vector>

namespace zv {

constexpr int kToolbarImageWidth = 22;
constexpr int kToolbarImageHeight = 20;

// One icon per cell of the strip at `path`; none when the file cannot be read.
std::vector<QIcon> LoadToolbarImages(const QString& path);

}  // namespace zv
