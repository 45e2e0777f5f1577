/*
 * Keeps editing inside one line cheap by laying out the changed block itself. documentChanged does
 * this when the line width is known, the block count is unchanged and the change stays within one
 * block. It falls back to the base layout when the block's height changes or any of those
 * conditions fails. blockBoundingRect learns the line width from the base layout's first line and
 * lays out still-empty blocks in it. LayOut raises widest_, which documentSize reports as the
 * least width. lineWidth_ and widest_ are mutable because the const query methods update them.
 */
#include "editor/line_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// A block with no lines counts as height 0, so a block laid out for the first time always counts
// as a change of height.
qreal HeightOf(const QTextLayout& layout) {
  return layout.lineCount() == 0 ? 0 : layout.boundingRect().height();
}

}  // namespace

LineLayout::LineLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), blockCount_(document->blockCount()) {}

void LineLayout::documentChanged(int from, int removed, int added) {
  QTextDocument* document = this->document();
  // Qt lays the whole text out anew in a new width this way.
  if (from == 0 && removed == 0 && added == document->characterCount()) lineWidth_ = 0;
  const QTextBlock block = document->findBlock(from);
  // The change counts as within one line only when all of these hold: the width is known, the
  // change starts in a real block, the block count is unchanged, and the last changed character
  // lies in that same block. Example: typing one character at 10 gives max(0, 10 + 0 + 1 - 1) =
  // 10, the same block.
  const bool withinOneLine = lineWidth_ > 0 && block.isValid() && block.length() > 0 &&
                             document->blockCount() == blockCount_ &&
                             block == document->findBlock(std::max(0, from + removed + added - 1));
  if (withinOneLine) {
    const qreal height = HeightOf(*block.layout());
    LayOut(block);
    // An unchanged height means no other block moves, so only this block is repainted. Otherwise
    // the base layout relays and reports the sizes.
    if (HeightOf(*block.layout()) == height) {
      emit updateBlock(block);
      return;
    }
  }
  // Stored before the base call so that the next change compares against the count after this one.
  blockCount_ = document->blockCount();
  // A single block left (the document emptied or cut to one line) resets the widest width, so the
  // reported width can shrink again.
  if (blockCount_ == 1) widest_ = 0;
  QPlainTextDocumentLayout::documentChanged(from, removed, added);
}

QRectF LineLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return QRectF();
  // A block the base layout has not laid out yet gets its lines in the known width first, through
  // LayOut, so that widest_ grows with it.
  if (block.layout()->lineCount() == 0 && lineWidth_ > 0) LayOut(block);
  const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
  // The width is taken from whichever block has a line. It stays 0 until one does, which keeps
  // documentChanged's shortcut off.
  if (block.layout()->lineCount() > 0) lineWidth_ = block.layout()->lineAt(0).width();
  return rect;
}

QSizeF LineLayout::documentSize() const {
  const QSizeF size = QPlainTextDocumentLayout::documentSize();
  return {std::max(size.width(), widest_), size.height()};
}

void LineLayout::LayOut(const QTextBlock& block) const {
  QTextDocument* document = this->document();
  const qreal margin = document->documentMargin();
  QTextLayout* layout = block.layout();
  layout->setTextOption(document->defaultTextOption());
  qreal height = 0;
  qreal width = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(lineWidth_);
    line.setPosition(QPointF(margin, height));
    height += line.height();
    // A negative leading is added rounded up towards zero, so lines pull together only by whole
    // pixels.
    if (line.leading() < 0) height += std::ceil(line.leading());
    width = std::max(width, line.naturalTextWidth() + 2 * margin);
  }
  layout->endLayout();
  // Taken before setLineCount so that a change in the document's line count can be reported as a
  // size change.
  const int lines = document->lineCount();
  // Hidden blocks count as zero lines.
  QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
  // Compared before widest_ is raised, since documentSize already includes widest_.
  const bool wider = width > documentSize().width();
  widest_ = std::max(widest_, width);
  if (wider || lines != document->lineCount()) emit const_cast<LineLayout*>(this)->documentSizeChanged(documentSize());
}

}  // namespace zv
