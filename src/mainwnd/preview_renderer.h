#pragma once
// Draws one picture of the lyric preview: black, the current line green in the middle, its
// neighbours blue above and below. Word tags are never shown; a word-timed current line is drawn
// as karaoke, green as far as it is sung and blue after.
#include <QColor>
#include <QFont>
#include <QImage>

#include <vector>

#include "mainwnd/logic/preview_geometry.h"

namespace zv {

// "arial", 16 pixels, normal weight; a face with Chinese glyphs stands in for what arial lacks.
QFont PreviewFont();

const QColor kPreviewCurrentColor(0, 255, 0);
const QColor kPreviewNeighbourColor(0, 128, 192);

// Fills `image` black and, when `previewOn`, draws the entries for time `t` (centiseconds) of a
// song `durationCs` long.
void RenderPreview(QImage& image, const QFont& font, const std::vector<PreviewEntry>& entries, int t,
                   int durationCs, bool previewOn);

}  // namespace zv
