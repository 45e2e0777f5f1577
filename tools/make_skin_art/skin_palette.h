#pragma once
// The colours of the skin: the window's own colours and a few accents that go with them.
#include <QColor>

namespace skin {

inline const QColor kWindow(247, 243, 247);      // client area
inline const QColor kToolbar(233, 243, 253);     // toolbar background and key of its disabled look
inline const QColor kFrame(91, 124, 169);        // outer border
inline const QColor kInk(47, 84, 135);           // outlines and glyphs
inline const QColor kAccent(9, 102, 163);        // labels and hot glyphs
inline const QColor kTitleTop(246, 249, 254);    // title row gradient, top
inline const QColor kTitleBottom(216, 229, 246); // title row gradient, bottom
inline const QColor kLine(190, 206, 228);        // thin separators
inline const QColor kGroove(222, 228, 238);      // slider groove
inline const QColor kPaper(255, 255, 255);
inline const QColor kPaperEdge(112, 134, 166);
inline const QColor kFolder(243, 205, 116);
inline const QColor kFolderEdge(184, 136, 52);
inline const QColor kTag(240, 178, 82);
inline const QColor kTagEdge(176, 118, 36);
inline const QColor kGo(74, 152, 94);            // plus signs
inline const QColor kStop(204, 76, 76);          // crosses
inline const QColor kMagenta(255, 0, 255);       // see-through key of the toolbar strip

}  // namespace skin
