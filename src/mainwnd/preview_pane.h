#pragma once
// The preview pane (control 1019): shows the timed lyric as a player would scroll it while the
// preview is on, in place of the editor. Every picture is drawn off-screen first and shown in
// one piece. The line list is a function of the editor text alone, so it is put in order again
// only after the text changed, not for each of the up to 20 pictures a second, and only the
// lines that changed are read again.
#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

#include "mainwnd/logic/preview_entries.h"
#include "mainwnd/logic/preview_geometry.h"

namespace zv {

class LyricDocument;
class PlayerWrapper;

class CPreviewPane : public QWidget {
 public:
  CPreviewPane(QWidget* parent, const LyricDocument& document, const PlayerWrapper& player);

  // Draws the pane for the time `t` in centiseconds, from the editor's text as it is now.
  void Paint(int t);
  // The editor text changed (QTextDocument::contentsChange): the changed lines are read again
  // and the next picture puts the line list in order.
  void TextChanged(int position, int removed, int added);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const LyricDocument& document_;
  const PlayerWrapper& player_;
  QFont font_;
  QImage frame_;
  int lastTime_ = 0;
  PreviewLineList lines_;
  // Whether `lines_` holds the editor's lines, and `entries_` the list made from them.
  bool linesValid_ = false;
  bool entriesValid_ = false;
  std::vector<PreviewEntry> entries_;
};

}  // namespace zv
