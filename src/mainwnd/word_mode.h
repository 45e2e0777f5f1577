#pragma once
// Word mode of the main window: while it is on, the timing keys and commands time the word at
// the caret instead of the line (lyric/word_timestamp_editing.h). The context menu's "逐字标记"
// and Ctrl+W turn it on and off; the status row shows "逐字" while it is on. A press of F9 held
// longer than kHeldStampMs also stamps the word's end when the key is let go; the key's
// auto-repeat stamps nothing.
#include <QElapsedTimer>
#include <QLabel>

#include <cstddef>
#include <optional>

namespace zv {

class CSyntaxRichEditCtrl;
class LyricDocument;

class CWordMode : public QLabel {
 public:
  static constexpr const char* kObjectName = "wordModeStatus";

  // The label in the window's status row, right of the row's label `beside` (a child of the
  // window too); off at first.
  CWordMode(QWidget* window, QWidget& beside, CSyntaxRichEditCtrl& editor, LyricDocument& document);

  bool On() const { return on_; }
  void Toggle();
  // Runs ID_ADD_TAG, ID_REPLACE_TAG or ID_DELETE_TAG on the word at the caret; false, and
  // nothing done, when word mode is off or `id` is another command.
  bool RunTagCommand(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // F9 went down or up; true when the event is a repeat of a held key, to be dropped.
  bool OnStampKeyPressed(unsigned long timestamp);
  void OnStampKeyReleased(unsigned long timestamp);
  // The release stands once no repeated press has followed it: the end of the word that the
  // press stamped, when the key was held.
  void FinishRelease();
  void PlaceBeside();

  QWidget& beside_;
  CSyntaxRichEditCtrl& editor_;
  LyricDocument& document_;
  bool on_ = false;
  // F9: down, since when, and the word and line that its press stamped.
  bool stampKeyDown_ = false;
  QElapsedTimer pressedSince_;
  std::optional<std::size_t> stampedWord_;
  int stampedLine_ = -1;
  // A release of F9 waiting to be told from a repeat: when it came, the player's position and
  // how long the key had been down then.
  bool releasePending_ = false;
  unsigned long releaseTimestamp_ = 0;
  double releasePosition_ = 0.0;
  long long heldMs_ = 0;
};

}  // namespace zv
