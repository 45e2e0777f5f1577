#pragma once
// The skin's image loader: the pictures of the "res" folder beside the executable, read at run
// time so the skin can change without a rebuild.
#include <QImage>

#include <string>

namespace zv {

// The path of the skin file `fileName`: the application directory + "res/" + the name.
std::string SkinPath(const std::string& fileName);

// The picture in the file at `path`: a BMP through our own bounds-checked reader, any other
// format that Qt reads through Qt. A missing or unreadable file gives a null image, and nothing
// is reported.
QImage LoadSkinImage(const std::string& path);

}  // namespace zv
