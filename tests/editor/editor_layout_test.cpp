#include <QScrollBar>
#include <QTextBlock>

#include "editor_fixture.h"

namespace zv_test {
namespace {

// Where the caret is drawn at the end of each line (in the text, however far the view is
// scrolled), and how far the view can scroll sideways.
std::vector<int> LineEnds(zv::CSyntaxRichEditCtrl& editor) {
  std::vector<int> geometry;
  for (int line = 0; line < editor.GetLineCount(); ++line) {
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QRect rect = editor.cursorRect(cursor);
    geometry.insert(geometry.end(), {rect.x() + editor.horizontalScrollBar()->value(), rect.y(), rect.height()});
  }
  geometry.push_back(editor.horizontalScrollBar()->maximum());
  return geometry;
}

// Lines edited in place, typed longer and shorter, are laid out as a fresh copy of the same text
// is: the caret at each line's end where it would be, the view scrolling as far sideways once a
// line grows past its width.
TEST_F(EditorTest, LinesEditedInPlaceAreLaidOutAsAFreshText) {
  editor.resize(300, 200);
  editor.show();
  SetText("[00:01.00]short\r\nline two\r\nthree");
  zv::CSyntaxRichEditCtrl fresh;
  fresh.resize(300, 200);
  fresh.show();
  const struct {
    long position;
    long length;
    const char* text;
  } edits[] = {{26, 0, "x"}, {26, 0, " and a much longer tail that goes past the edge"}, {10, 5, "\xD6\xD0\xCE\xC4"}, {0, 10, ""}};
  for (const auto& edit : edits) {
    editor.SetSel(edit.position, edit.position + edit.length);
    editor.ReplaceSelection(edit.text, true);
    editor.viewport()->repaint();
    fresh.StreamInText(ProducerOf(Text()));
    fresh.viewport()->repaint();
    EXPECT_EQ(LineEnds(editor), LineEnds(fresh)) << edit.text;
  }
}

}  // namespace
}  // namespace zv_test
