#pragma once
// Shows the colourer's runs in a QTextDocument as layout formats of its blocks, the way
// QSyntaxHighlighter does: they are not part of the text, so they never enter undo, never set
// the modified flag and never raise a change notification. Web addresses get a link format on
// top.
//
// Each block remembers, as its user state, the lexer state at its end. After a change only the
// changed blocks are coloured again, and the blocks after them while their starting state
// differs from before (an opened or closed bracket run reaches on across lines); the result
// is that of colouring the whole text.
#include <QTextCharFormat>
#include <QTextLayout>

#include <vector>

#include "editor/colorizer/syntax_colorizer.h"

class QTextDocument;
class QTextBlock;

namespace zv {

class LayoutColorer {
 public:
  LayoutColorer(QTextDocument* document, const SyntaxColorizer& colorizer, const QString& face);

  // Colours after QTextDocument::contentsChange(position, removed, added).
  void OnContentsChange(int position, int added);
  // Colours every block.
  void ColorizeAll();

  const QTextCharFormat& StyleFormat(int style) const { return formats_[static_cast<std::size_t>(style)]; }
  const QTextCharFormat& LinkFormat() const { return linkFormat_; }

 private:
  // Colours the blocks from `first` on: at least up to `last`, then until a block ends in the
  // state it ended in before.
  void ColorBlocks(QTextBlock first, const QTextBlock& last);
  LexState ColorBlock(QTextBlock& block, LexState start);

  QTextDocument* document_;
  const SyntaxColorizer& colorizer_;
  std::vector<QTextCharFormat> formats_;
  QTextCharFormat linkFormat_;
  // Reused between blocks.
  std::vector<StyleRun> runs_;
  QList<QTextLayout::FormatRange> ranges_;
};

}  // namespace zv
