#include <QScrollBar>
#include <QTextBlock>

#include "editor_fixture.h"

namespace zv_test {
namespace {

// Where the caret is drawn at the end of each line (in the text, however far the view is
// scrolled), and how far the view can scroll sideways.
std::vector<int> LineEnds(QPlainTextEdit& editor) {
  std::vector<int> geometry;
  for (int line = 0; line < editor.document()->blockCount(); ++line) {
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QRect rect = editor.cursorRect(cursor);
    geometry.insert(geometry.end(), {rect.x() + editor.horizontalScrollBar()->value(), rect.y(), rect.height()});
  }
  geometry.insert(geometry.end(), {editor.horizontalScrollBar()->maximum(), editor.verticalScrollBar()->maximum(),
                                   editor.document()->lineCount()});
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

// A whole new text, loaded over a text laid out and shown, is laid out as Qt's own plain-text
// layout lays out that text: line heights, the lines the view scrolls through, the width.
TEST_F(EditorTest, AWholeNewTextIsLaidOutAsQtLaysItOut) {
  editor.resize(300, 200);
  editor.show();
  SetText("[00:01.00]an earlier first line much wider than the view\r\nsecond\r\nthird\r\nfourth");
  editor.viewport()->repaint();
  std::string text = "[00:01.00]\xD6\xD0\xCE\xC4";
  for (int line = 1; line < 40; ++line) text += "\r\n[00:0" + std::to_string(line % 10) + ".00]line " + std::string(line % 7, 'w');
  SetText(text);
  editor.viewport()->repaint();
  QPlainTextEdit plain;
  plain.setLineWrapMode(QPlainTextEdit::NoWrap);
  plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  plain.setFrameShape(QFrame::NoFrame);
  plain.setFont(editor.font());
  plain.resize(300, 200);
  plain.show();
  plain.setPlainText(editor.document()->toPlainText());
  plain.viewport()->repaint();
  EXPECT_EQ(LineEnds(editor), LineEnds(plain));
}

}  // namespace
}  // namespace zv_test
