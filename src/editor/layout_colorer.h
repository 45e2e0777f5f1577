#pragma once
// Shows the colourer's runs in a QTextDocument as layout formats of its blocks, the way
// QSyntaxHighlighter does: they are not part of the text, so they never enter undo, never set
// the modified flag and never raise a change notification. Web addresses get a link format on
// top.
//
// Only the blocks that are shown are coloured, and when they are shown: a block's colours
// depend on its text and on the lexer state at its start, which an opened or closed bracket run
// carries on across lines. Each block remembers, as its user state, the state it started and
// ended in and whether its colours are applied; the blocks before a shown one are followed for
// their state alone. A change forgets what the changed blocks remembered, and every block after
// it is checked again, up to the shown ones, before it is shown. The colours shown are those of
// colouring the whole text.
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

  // After QTextDocument::contentsChange(position, removed, added): forgets the changed blocks,
  // then colours the shown blocks, from `firstShown` to `lastShown` (block numbers).
  void OnContentsChange(int position, int added, int firstShown, int lastShown);
  // After the document was emptied and given a whole new text, whose blocks, all new, remember
  // nothing yet: colours the shown ones.
  void OnWholeTextChange(int firstShown, int lastShown);
  // Brings the colours of the blocks from `first` to `last` up to date.
  void ColourShown(int first, int last);
  // Colours every block anew.
  void ColorizeAll();

  QTextDocument* Document() const { return document_; }
  const QTextCharFormat& StyleFormat(int style) const { return formats_[static_cast<std::size_t>(style)]; }
  const QTextCharFormat& LinkFormat() const { return linkFormat_; }

 private:
  void ColorBlock(QTextBlock& block, LexState start);
  // Follows the lexer state through the block without colouring it.
  void FollowBlock(QTextBlock& block, LexState start);

  QTextDocument* document_;
  const SyntaxColorizer& colorizer_;
  std::vector<QTextCharFormat> formats_;
  QTextCharFormat linkFormat_;
  // The blocks before this one started in the state the block before them ended in.
  int settled_ = 0;
  // Reused between blocks.
  std::vector<StyleRun> runs_;
  QList<QTextLayout::FormatRange> ranges_;
};

}  // namespace zv
