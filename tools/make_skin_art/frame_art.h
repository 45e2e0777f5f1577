#pragma once
// The window frame pieces: the 6-pixel top strip, the title row and the status area.
#include <QImage>
#include <QString>

#include <vector>

namespace skin {

struct NamedImage {
  QString fileName;
  QImage image;
};

// "NcTitleLeft.bmp", "NcTitleMiddle.bmp", "NcTitleRight.bmp", the title row's pieces
// "ClientTitle*.bmp", the line under the toolbar "ToolbarSeparator.bmp" and the six
// "ClientStatus*.bmp" pieces.
std::vector<NamedImage> FrameArt();

}  // namespace skin
