#pragma once
// The editor's document layout: QPlainTextDocumentLayout, except that it lays lines out itself
// once it knows the width they are laid out in, so that a change within a line costs that line.
// Qt's layout looks through every line of the document for the widest one when the widest line
// gets narrower; here the width the document reports grows with the widest line and stays while
// lines get narrower, until the document is emptied (a whole new text).
#include <QPlainTextDocumentLayout>

namespace zv {

class LineLayout : public QPlainTextDocumentLayout {
 public:
  explicit LineLayout(QTextDocument* document);

  void documentChanged(int from, int removed, int added) override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;
  QSizeF documentSize() const override;

 private:
  // Lays the block out as QPlainTextDocumentLayout does and widens the document to it.
  void LayOut(const QTextBlock& block) const;

  // The width lines are laid out in, as Qt's layout last used it (0: not known).
  mutable qreal lineWidth_ = 0;
  mutable qreal widest_ = 0;
  int blockCount_ = 1;
};

}  // namespace zv
